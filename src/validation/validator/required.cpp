// Qon\Validation\Validator\Required
#include "support/qon.h"
#include "required_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Required, extends(ce::Validation_Validator)) {}

}  // namespace qon
