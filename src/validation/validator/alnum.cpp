// Qon\Validation\Validator\Alnum
#include "support/qon.h"
#include "alnum_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Alnum, extends(ce::Validation_Validator)) {}

}  // namespace qon
