// Qon\I18n\Plural\Arabic
#include "support/qon.h"
#include "arabic_arginfo.h"

namespace qon {

QON_CLASS(I18n_Plural_Arabic, ce::I18n_Plural_PluralInterface) {}

}  // namespace qon
