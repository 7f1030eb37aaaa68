// Qon\Cookies
#include "support/qon.h"
#include "cookies_arginfo.h"

namespace qon {

zend_class_entry* ce::Cookies = nullptr;

bool register_Cookies() {
    ce::Cookies = register_class_Qon_Cookies();
    if (!registered(ce::Cookies, "Qon\\Cookies")) return false;
    return true;
}

}  // namespace qon
