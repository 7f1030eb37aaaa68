// Qon\Validation\Validator\Regex
#include "support/qon.h"
#include "regex_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Regex, extends(ce::Validation_Validator)) {}

}  // namespace qon
