// Qon\Mvc\Dispatcher
#include "support/qon.h"
#include "dispatcher_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Dispatcher = nullptr;

bool register_Mvc_Dispatcher() {
    if (!parent_ok(qon::ce::Dispatcher, "Qon\\Mvc\\Dispatcher")) return false;
    ce::Mvc_Dispatcher = register_class_Qon_Mvc_Dispatcher(qon::ce::Dispatcher);
    if (!subclass_registered(ce::Mvc_Dispatcher, qon::ce::Dispatcher, "Qon\\Mvc\\Dispatcher")) return false;
    return true;
}

}  // namespace qon
