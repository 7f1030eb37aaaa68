// Qon\I18n\Plural\Two: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "two_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Two, qon::plural::Rule::Two)

namespace qon {

zend_class_entry* ce::I18n_Plural_Two = nullptr;

bool register_I18n_Plural_Two() {
    ce::I18n_Plural_Two = register_class_Qon_I18n_Plural_Two(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Two, "Qon\\I18n\\Plural\\Two")) return false;
    plural::record(plural::Rule::Two, ce::I18n_Plural_Two);
    return true;
}

}  // namespace qon
