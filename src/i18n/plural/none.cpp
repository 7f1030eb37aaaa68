// Qon\I18n\Plural\None
#include "support/qon.h"
#include "none_arginfo.h"

namespace qon {

QON_CLASS(I18n_Plural_None, ce::I18n_Plural_PluralInterface) {}

}  // namespace qon
