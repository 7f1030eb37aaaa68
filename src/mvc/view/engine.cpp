// Qon\Mvc\View\Engine
#include "support/qon.h"
#include "engine_arginfo.h"

QON_METHOD(Qon_Mvc_View_Engine, setOptions) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_View_Engine, __construct) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_View_Engine, getContent) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_View_Engine, load) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_View_Engine, partial) { qon::not_built_yet(execute_data); }

namespace qon {

zend_class_entry* ce::Mvc_View_Engine = nullptr;

bool register_Mvc_View_Engine() {
    if (!parent_ok(qon::ce::Di_Access, "Qon\\Mvc\\View\\Engine")) return false;
    ce::Mvc_View_Engine = register_class_Qon_Mvc_View_Engine(qon::ce::Di_Access, qon::ce::Mvc_View_Engine_EngineInterface);
    if (!subclass_registered(ce::Mvc_View_Engine, qon::ce::Di_Access, "Qon\\Mvc\\View\\Engine")) return false;
    return true;
}

}  // namespace qon
