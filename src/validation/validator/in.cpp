// Qon\Validation\Validator\In
#include "support/qon.h"
#include "in_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_In, extends(ce::Validation_Validator)) {}

}  // namespace qon
