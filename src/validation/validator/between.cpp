// Qon\Validation\Validator\Between
#include "support/qon.h"
#include "between_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Between, extends(ce::Validation_Validator)) {}

}  // namespace qon
