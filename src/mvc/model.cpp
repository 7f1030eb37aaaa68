// Qon\Mvc\Model
#include "support/qon.h"
#include "model_arginfo.h"

QON_METHOD(Qon_Mvc_Model, serialize) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_Model, unserialize) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_Model, __serialize) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_Model, __unserialize) { qon::not_built_yet(execute_data); }

namespace qon {

zend_class_entry* ce::Mvc_Model = nullptr;

bool register_Mvc_Model() {
    if (!parent_ok(qon::ce::Arr, "Qon\\Mvc\\Model")) return false;
    ce::Mvc_Model = register_class_Qon_Mvc_Model(qon::ce::Arr, zend_ce_serializable);
    if (!subclass_registered(ce::Mvc_Model, qon::ce::Arr, "Qon\\Mvc\\Model")) return false;
    return true;
}

}  // namespace qon
