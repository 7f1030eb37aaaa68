// Qon\I18n\Plural\Balkan: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "balkan_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Balkan, qon::plural::Rule::Balkan)
QON_PLURAL_IS_INT(Qon_I18n_Plural_Balkan)

namespace qon {

QON_CLASS(I18n_Plural_Balkan, ce::I18n_Plural_PluralInterface) {
    plural::record(plural::Rule::Balkan, ce::I18n_Plural_Balkan);
}

}  // namespace qon
