// Qon\I18n\Plural\French: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "french_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_French, qon::plural::Rule::French)

namespace qon {

QON_CLASS(I18n_Plural_French, ce::I18n_Plural_PluralInterface) {
    plural::record(plural::Rule::French, ce::I18n_Plural_French);
}

}  // namespace qon
