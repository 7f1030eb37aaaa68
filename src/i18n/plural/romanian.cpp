// Qon\I18n\Plural\Romanian: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "romanian_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Romanian, qon::plural::Rule::Romanian)
QON_PLURAL_IS_INT(Qon_I18n_Plural_Romanian)

namespace qon {

QON_CLASS(I18n_Plural_Romanian, ce::I18n_Plural_PluralInterface) {
    plural::record(plural::Rule::Romanian, ce::I18n_Plural_Romanian);
}

}  // namespace qon
