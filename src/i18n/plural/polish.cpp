// Qon\I18n\Plural\Polish
#include "support/qon.h"
#include "polish_arginfo.h"

namespace qon {

QON_CLASS(I18n_Plural_Polish, ce::I18n_Plural_PluralInterface) {}

}  // namespace qon
