// Qon\Validation\Validator\With
#include "support/qon.h"
#include "with_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_With, extends(ce::Validation_Validator)) {}

}  // namespace qon
