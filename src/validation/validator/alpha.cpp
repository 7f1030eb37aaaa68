// Qon\Validation\Validator\Alpha
#include "support/qon.h"
#include "alpha_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Alpha, extends(ce::Validation_Validator)) {}

}  // namespace qon
