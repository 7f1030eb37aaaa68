// Qon\Mvc\Model
#include "support/qon.h"
#include "model_arginfo.h"

QON_METHOD(Qon_Mvc_Model, serialize) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_Model, unserialize) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_Model, __serialize) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_Model, __unserialize) { qon::not_built_yet(execute_data); }

namespace qon {

QON_CLASS(Mvc_Model, extends(ce::Arr), zend_ce_serializable) {}

}  // namespace qon
