// Qon\Mvc\Controller
#include "support/qon.h"
#include "controller_arginfo.h"

namespace qon {

// Registers an abstract class that adds no members to Di_Access.
QON_CLASS(Mvc_Controller, extends(ce::Di_Access)) {}

}  // namespace qon
