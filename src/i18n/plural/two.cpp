// Qon\I18n\Plural\Two: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "two_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Two, qon::plural::Rule::Two)

namespace qon {

QON_CLASS(I18n_Plural_Two, ce::I18n_Plural_PluralInterface) {
    plural::record(plural::Rule::Two, ce::I18n_Plural_Two);
}

}  // namespace qon
