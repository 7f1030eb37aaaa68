// Qon\I18n\Plural\One: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "one_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_One, qon::plural::Rule::One)

namespace qon {

QON_CLASS(I18n_Plural_One, ce::I18n_Plural_PluralInterface) {
    plural::record(plural::Rule::One, ce::I18n_Plural_One);
}

}  // namespace qon
