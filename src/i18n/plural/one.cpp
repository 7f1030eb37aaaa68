// Qon\I18n\Plural\One
#include "support/qon.h"
#include "one_arginfo.h"

namespace qon {

QON_CLASS(I18n_Plural_One, ce::I18n_Plural_PluralInterface) {}

}  // namespace qon
