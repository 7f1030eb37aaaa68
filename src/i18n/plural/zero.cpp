// Qon\I18n\Plural\Zero
#include "support/qon.h"
#include "zero_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_Zero = nullptr;

bool register_I18n_Plural_Zero() {
    ce::I18n_Plural_Zero = register_class_Qon_I18n_Plural_Zero(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Zero, "Qon\\I18n\\Plural\\Zero")) return false;
    return true;
}

}  // namespace qon
