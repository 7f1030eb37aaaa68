// Qon\I18n\Plural\French: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "french_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_French, qon::plural::Rule::French)

namespace qon {

zend_class_entry* ce::I18n_Plural_French = nullptr;

bool register_I18n_Plural_French() {
    ce::I18n_Plural_French = register_class_Qon_I18n_Plural_French(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_French, "Qon\\I18n\\Plural\\French")) return false;
    plural::record(plural::Rule::French, ce::I18n_Plural_French);
    return true;
}

}  // namespace qon
