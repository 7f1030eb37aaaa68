// Qon\Validation\Validator\Unique
#include "support/qon.h"
#include "unique_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Unique, extends(ce::Validation_Validator)) {}

}  // namespace qon
