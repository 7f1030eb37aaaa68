// Qon\I18n\Plural\Balkan: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "balkan_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Balkan, qon::plural::Rule::Balkan)
QON_PLURAL_IS_INT(Qon_I18n_Plural_Balkan)

namespace qon {

zend_class_entry* ce::I18n_Plural_Balkan = nullptr;

bool register_I18n_Plural_Balkan() {
    ce::I18n_Plural_Balkan = register_class_Qon_I18n_Plural_Balkan(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Balkan, "Qon\\I18n\\Plural\\Balkan")) return false;
    plural::record(plural::Rule::Balkan, ce::I18n_Plural_Balkan);
    return true;
}

}  // namespace qon
