// Qon\I18n\Plural\Romanian: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "romanian_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Romanian, qon::plural::Rule::Romanian)
QON_PLURAL_IS_INT(Qon_I18n_Plural_Romanian)

namespace qon {

zend_class_entry* ce::I18n_Plural_Romanian = nullptr;

bool register_I18n_Plural_Romanian() {
    ce::I18n_Plural_Romanian = register_class_Qon_I18n_Plural_Romanian(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Romanian, "Qon\\I18n\\Plural\\Romanian")) return false;
    plural::record(plural::Rule::Romanian, ce::I18n_Plural_Romanian);
    return true;
}

}  // namespace qon
