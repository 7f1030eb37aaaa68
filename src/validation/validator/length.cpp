// Qon\Validation\Validator\Length
#include "support/qon.h"
#include "length_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Length, extends(ce::Validation_Validator)) {}

}  // namespace qon
