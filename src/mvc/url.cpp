// Qon\Mvc\Url
#include "support/qon.h"
#include "url_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Url = nullptr;

bool register_Mvc_Url() {
    ce::Mvc_Url = register_class_Qon_Mvc_Url();
    if (!registered(ce::Mvc_Url, "Qon\\Mvc\\Url")) return false;
    return true;
}

}  // namespace qon
