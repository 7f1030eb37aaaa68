// Qon\I18n\Plural\French
#include "support/qon.h"
#include "french_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_French = nullptr;

bool register_I18n_Plural_French() {
    ce::I18n_Plural_French = register_class_Qon_I18n_Plural_French(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_French, "Qon\\I18n\\Plural\\French")) return false;
    return true;
}

}  // namespace qon
