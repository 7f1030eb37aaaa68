// Qon\I18n\Plural\French
#include "support/qon.h"
#include "french_arginfo.h"

namespace qon {

QON_CLASS(I18n_Plural_French, ce::I18n_Plural_PluralInterface) {}

}  // namespace qon
