// Qon\I18n\Plural\Zero: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "zero_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Zero, qon::plural::Rule::Zero)

namespace qon {

QON_CLASS(I18n_Plural_Zero, ce::I18n_Plural_PluralInterface) {
    plural::record(plural::Rule::Zero, ce::I18n_Plural_Zero);
}

}  // namespace qon
