// Qon\I18n\Plural\One: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "one_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_One, qon::plural::Rule::One)

namespace qon {

zend_class_entry* ce::I18n_Plural_One = nullptr;

bool register_I18n_Plural_One() {
    ce::I18n_Plural_One = register_class_Qon_I18n_Plural_One(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_One, "Qon\\I18n\\Plural\\One")) return false;
    plural::record(plural::Rule::One, ce::I18n_Plural_One);
    return true;
}

}  // namespace qon
