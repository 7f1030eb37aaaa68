// Qon\Validation\Validator\NotIn
#include "support/qon.h"
#include "notin_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_NotIn, extends(ce::Validation_Validator)) {}

}  // namespace qon
