// Qon\I18n\Plural\Arabic: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "arabic_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Arabic, qon::plural::Rule::Arabic)
QON_PLURAL_IS_INT(Qon_I18n_Plural_Arabic)

namespace qon {

QON_CLASS(I18n_Plural_Arabic, ce::I18n_Plural_PluralInterface) {
    plural::record(plural::Rule::Arabic, ce::I18n_Plural_Arabic);
}

}  // namespace qon
