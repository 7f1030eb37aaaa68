// Qon\Validation\Validator\Url
#include "support/qon.h"
#include "url_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Url, extends(ce::Validation_Validator)) {}

}  // namespace qon
