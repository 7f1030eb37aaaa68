// Qon\Mvc\View\Engine
#include "support/qon.h"
#include "engine_arginfo.h"

QON_METHOD(Qon_Mvc_View_Engine, setOptions) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_View_Engine, __construct) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_View_Engine, getContent) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_View_Engine, load) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Mvc_View_Engine, partial) { qon::not_built_yet(execute_data); }

namespace qon {

QON_CLASS(Mvc_View_Engine, extends(ce::Di_Access), ce::Mvc_View_Engine_EngineInterface) {}

}  // namespace qon
