// Qon\I18n\Plural\Polish: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "polish_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Polish, qon::plural::Rule::Polish)
QON_PLURAL_IS_INT(Qon_I18n_Plural_Polish)

namespace qon {

zend_class_entry* ce::I18n_Plural_Polish = nullptr;

bool register_I18n_Plural_Polish() {
    ce::I18n_Plural_Polish = register_class_Qon_I18n_Plural_Polish(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Polish, "Qon\\I18n\\Plural\\Polish")) return false;
    plural::record(plural::Rule::Polish, ce::I18n_Plural_Polish);
    return true;
}

}  // namespace qon
