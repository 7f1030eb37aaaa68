// Qon\I18n\Plural\Zero
#include "support/qon.h"
#include "zero_arginfo.h"

namespace qon {

QON_CLASS(I18n_Plural_Zero, ce::I18n_Plural_PluralInterface) {}

}  // namespace qon
