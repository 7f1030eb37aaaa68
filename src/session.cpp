// Qon\Session
#include "support/qon.h"
#include "session_arginfo.h"

namespace qon {

zend_class_entry* ce::Session = nullptr;

bool register_Session() {
    if (!parent_ok(qon::ce::Arr, "Qon\\Session")) return false;
    ce::Session = register_class_Qon_Session(qon::ce::Arr);
    if (!subclass_registered(ce::Session, qon::ce::Arr, "Qon\\Session")) return false;
    return true;
}

}  // namespace qon
