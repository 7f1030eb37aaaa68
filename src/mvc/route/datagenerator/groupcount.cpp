// Qon\Mvc\Route\DataGenerator\GroupCount
#include "support/qon.h"
#include "groupcount_arginfo.h"

namespace qon {

QON_CLASS(Mvc_Route_DataGenerator_GroupCount, extends(ce::Mvc_Route_DataGenerator_Regex)) {}

}  // namespace qon
