// Qon\Validation\Validator\Digit
#include "support/qon.h"
#include "digit_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Digit, extends(ce::Validation_Validator)) {}

}  // namespace qon
