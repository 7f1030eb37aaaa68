// Qon\Mvc\Route\DataGenerator\DataGeneratorInterface
#include "support/qon.h"
#include "datageneratorinterface_arginfo.h"

namespace qon {

// Nothing to bind here: an interface has no method bodies.
QON_CLASS(Mvc_Route_DataGenerator_DataGeneratorInterface) {}

}  // namespace qon
