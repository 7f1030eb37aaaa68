// Qon\Mvc\FastRouter
#include "support/qon.h"
#include "fastrouter_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_FastRouter = nullptr;

bool register_Mvc_FastRouter() {
    ce::Mvc_FastRouter = register_class_Qon_Mvc_FastRouter();
    if (!registered(ce::Mvc_FastRouter, "Qon\\Mvc\\FastRouter")) return false;
    return true;
}

}  // namespace qon
