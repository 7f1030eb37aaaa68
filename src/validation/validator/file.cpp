// Qon\Validation\Validator\File
#include "support/qon.h"
#include "file_arginfo.h"

namespace qon {

QON_CLASS(Validation_Validator_File, extends(ce::Validation_Validator)) {}

}  // namespace qon
