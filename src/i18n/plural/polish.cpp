// Qon\I18n\Plural\Polish
#include "support/qon.h"
#include "polish_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_Polish = nullptr;

bool register_I18n_Plural_Polish() {
    ce::I18n_Plural_Polish = register_class_Qon_I18n_Plural_Polish(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Polish, "Qon\\I18n\\Plural\\Polish")) return false;
    return true;
}

}  // namespace qon
