// Qon\I18n\Plural\Polish: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "polish_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Polish, qon::plural::Rule::Polish)
QON_PLURAL_IS_INT(Qon_I18n_Plural_Polish)

namespace qon {

QON_CLASS(I18n_Plural_Polish, ce::I18n_Plural_PluralInterface) {
    plural::record(plural::Rule::Polish, ce::I18n_Plural_Polish);
}

}  // namespace qon
