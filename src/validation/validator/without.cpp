// Qon\Validation\Validator\Without
#include "support/qon.h"
#include "without_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Without, extends(ce::Validation_Validator)) {}

}  // namespace qon
