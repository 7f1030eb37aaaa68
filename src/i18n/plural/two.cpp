// Qon\I18n\Plural\Two
#include "support/qon.h"
#include "two_arginfo.h"

namespace qon {

QON_CLASS(I18n_Plural_Two, ce::I18n_Plural_PluralInterface) {}

}  // namespace qon
