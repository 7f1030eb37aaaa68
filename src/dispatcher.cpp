// Qon\Dispatcher
#include "support/qon.h"
#include "dispatcher_arginfo.h"

namespace qon {

zend_class_entry* ce::Dispatcher = nullptr;

bool register_Dispatcher() {
    ce::Dispatcher = register_class_Qon_Dispatcher();
    if (!registered(ce::Dispatcher, "Qon\\Dispatcher")) return false;
    return true;
}

}  // namespace qon
