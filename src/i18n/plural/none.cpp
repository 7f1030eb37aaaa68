// Qon\I18n\Plural\None: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "none_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_None, qon::plural::Rule::None)

namespace qon {

zend_class_entry* ce::I18n_Plural_None = nullptr;

bool register_I18n_Plural_None() {
    ce::I18n_Plural_None = register_class_Qon_I18n_Plural_None(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_None, "Qon\\I18n\\Plural\\None")) return false;
    plural::record(plural::Rule::None, ce::I18n_Plural_None);
    return true;
}

}  // namespace qon
