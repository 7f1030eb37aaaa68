// Qon\Mvc\View\Engine\Php
#include "support/qon.h"
#include "php_arginfo.h"

namespace qon {

QON_CLASS(Mvc_View_Engine_Php, extends(ce::Mvc_View_Engine)) {}

}  // namespace qon
