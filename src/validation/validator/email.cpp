// Qon\Validation\Validator\Email
#include "support/qon.h"
#include "email_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_Email, extends(ce::Validation_Validator)) {}

}  // namespace qon
