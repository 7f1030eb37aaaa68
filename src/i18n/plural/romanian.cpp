// Qon\I18n\Plural\Romanian
#include "support/qon.h"
#include "romanian_arginfo.h"

namespace qon {

QON_CLASS(I18n_Plural_Romanian, ce::I18n_Plural_PluralInterface) {}

}  // namespace qon
