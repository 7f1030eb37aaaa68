// Qon\Mvc\Route\Dispatcher\GroupCount
#include "support/qon.h"
#include "groupcount_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Route_Dispatcher_GroupCount = nullptr;

bool register_Mvc_Route_Dispatcher_GroupCount() {
    if (!parent_ok(qon::ce::Mvc_Route_Dispatcher_Regex, "Qon\\Mvc\\Route\\Dispatcher\\GroupCount")) return false;
    ce::Mvc_Route_Dispatcher_GroupCount = register_class_Qon_Mvc_Route_Dispatcher_GroupCount(qon::ce::Mvc_Route_Dispatcher_Regex);
    if (!subclass_registered(ce::Mvc_Route_Dispatcher_GroupCount, qon::ce::Mvc_Route_Dispatcher_Regex, "Qon\\Mvc\\Route\\Dispatcher\\GroupCount")) return false;
    return true;
}

}  // namespace qon
