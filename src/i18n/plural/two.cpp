// Qon\I18n\Plural\Two
#include "support/qon.h"
#include "two_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_Two = nullptr;

bool register_I18n_Plural_Two() {
    ce::I18n_Plural_Two = register_class_Qon_I18n_Plural_Two(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Two, "Qon\\I18n\\Plural\\Two")) return false;
    return true;
}

}  // namespace qon
