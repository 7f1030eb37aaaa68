// Qon\I18n\Plural\None
#include "support/qon.h"
#include "none_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_None = nullptr;

bool register_I18n_Plural_None() {
    ce::I18n_Plural_None = register_class_Qon_I18n_Plural_None(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_None, "Qon\\I18n\\Plural\\None")) return false;
    return true;
}

}  // namespace qon
