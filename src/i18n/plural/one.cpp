// Qon\I18n\Plural\One
#include "support/qon.h"
#include "one_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_One = nullptr;

bool register_I18n_Plural_One() {
    ce::I18n_Plural_One = register_class_Qon_I18n_Plural_One(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_One, "Qon\\I18n\\Plural\\One")) return false;
    return true;
}

}  // namespace qon
