// Qon\Validation\Validator\Exists
#include "support/qon.h"
#include "exists_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Exists, extends(ce::Validation_Validator)) {}

}  // namespace qon
