// Qon\Di
#include "support/qon.h"
#include "di_arginfo.h"

namespace qon {

zend_class_entry* ce::Di = nullptr;

bool register_Di() {
    if (!parent_ok(qon::ce::Arr, "Qon\\Di")) return false;
    ce::Di = register_class_Qon_Di(qon::ce::Arr);
    if (!subclass_registered(ce::Di, qon::ce::Arr, "Qon\\Di")) return false;
    return true;
}

}  // namespace qon
