// Qon\Validation\Validator\Same
#include "support/qon.h"
#include "same_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Same, extends(ce::Validation_Validator)) {}

}  // namespace qon
