// Qon\I18n\Plural\Balkan
#include "support/qon.h"
#include "balkan_arginfo.h"

namespace qon {

QON_CLASS(I18n_Plural_Balkan, ce::I18n_Plural_PluralInterface) {}

}  // namespace qon
