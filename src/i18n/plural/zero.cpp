// Qon\I18n\Plural\Zero: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "zero_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_Zero, qon::plural::Rule::Zero)

namespace qon {

zend_class_entry* ce::I18n_Plural_Zero = nullptr;

bool register_I18n_Plural_Zero() {
    ce::I18n_Plural_Zero = register_class_Qon_I18n_Plural_Zero(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Zero, "Qon\\I18n\\Plural\\Zero")) return false;
    plural::record(plural::Rule::Zero, ce::I18n_Plural_Zero);
    return true;
}

}  // namespace qon
