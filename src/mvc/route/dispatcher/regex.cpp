// Qon\Mvc\Route\Dispatcher\Regex
#include "support/qon.h"
#include "regex_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Route_Dispatcher_Regex = nullptr;

bool register_Mvc_Route_Dispatcher_Regex() {
    ce::Mvc_Route_Dispatcher_Regex = register_class_Qon_Mvc_Route_Dispatcher_Regex(qon::ce::Mvc_Route_Dispatcher_DispatcherInterface);
    if (!registered(ce::Mvc_Route_Dispatcher_Regex, "Qon\\Mvc\\Route\\Dispatcher\\Regex")) return false;
    return true;
}

}  // namespace qon
