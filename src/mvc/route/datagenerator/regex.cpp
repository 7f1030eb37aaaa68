// Qon\Mvc\Route\DataGenerator\Regex
#include "support/qon.h"
#include "regex_arginfo.h"

namespace qon {

QON_CLASS(Mvc_Route_DataGenerator_Regex, ce::Mvc_Route_DataGenerator_DataGeneratorInterface) {}

}  // namespace qon
