// Qon\I18n\Plural\PluralInterface
#include "support/qon.h"
#include "pluralinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_PluralInterface = nullptr;

bool register_I18n_Plural_PluralInterface() {
    ce::I18n_Plural_PluralInterface = register_class_Qon_I18n_Plural_PluralInterface();
    if (!registered(ce::I18n_Plural_PluralInterface, "Qon\\I18n\\Plural\\PluralInterface")) return false;
    return true;
}

}  // namespace qon
