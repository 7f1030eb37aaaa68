// Qon\I18n\Plural\Czech
#include "support/qon.h"
#include "czech_arginfo.h"

namespace qon {

QON_CLASS(I18n_Plural_Czech, ce::I18n_Plural_PluralInterface) {}

}  // namespace qon
