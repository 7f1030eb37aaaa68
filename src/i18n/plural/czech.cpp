// Qon\I18n\Plural\Czech
#include "support/qon.h"
#include "czech_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_Czech = nullptr;

bool register_I18n_Plural_Czech() {
    ce::I18n_Plural_Czech = register_class_Qon_I18n_Plural_Czech(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Czech, "Qon\\I18n\\Plural\\Czech")) return false;
    return true;
}

}  // namespace qon
