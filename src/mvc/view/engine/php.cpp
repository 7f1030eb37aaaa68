// Qon\Mvc\View\Engine\Php
#include "support/qon.h"
#include "php_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_View_Engine_Php = nullptr;

bool register_Mvc_View_Engine_Php() {
    if (!parent_ok(qon::ce::Mvc_View_Engine, "Qon\\Mvc\\View\\Engine\\Php")) return false;
    ce::Mvc_View_Engine_Php = register_class_Qon_Mvc_View_Engine_Php(qon::ce::Mvc_View_Engine);
    if (!subclass_registered(ce::Mvc_View_Engine_Php, qon::ce::Mvc_View_Engine, "Qon\\Mvc\\View\\Engine\\Php")) return false;
    return true;
}

}  // namespace qon
