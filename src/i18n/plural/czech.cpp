// Qon\I18n\Plural\Czech: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "czech_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Czech, qon::plural::Rule::Czech)
QON_PLURAL_IS_INT(Qon_I18n_Plural_Czech)

namespace qon {

QON_CLASS(I18n_Plural_Czech, ce::I18n_Plural_PluralInterface) {
    plural::record(plural::Rule::Czech, ce::I18n_Plural_Czech);
}

}  // namespace qon
