// Qon\Mvc\Route\Dispatcher\DispatcherInterface
#include "support/qon.h"
#include "dispatcherinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Route_Dispatcher_DispatcherInterface = nullptr;

bool register_Mvc_Route_Dispatcher_DispatcherInterface() {
    ce::Mvc_Route_Dispatcher_DispatcherInterface = register_class_Qon_Mvc_Route_Dispatcher_DispatcherInterface();
    if (!registered(ce::Mvc_Route_Dispatcher_DispatcherInterface, "Qon\\Mvc\\Route\\Dispatcher\\DispatcherInterface")) return false;
    return true;
}

}  // namespace qon
