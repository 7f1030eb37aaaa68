// Qon\I18n\Plural\Romanian
#include "support/qon.h"
#include "romanian_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_Romanian = nullptr;

bool register_I18n_Plural_Romanian() {
    ce::I18n_Plural_Romanian = register_class_Qon_I18n_Plural_Romanian(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Romanian, "Qon\\I18n\\Plural\\Romanian")) return false;
    return true;
}

}  // namespace qon
