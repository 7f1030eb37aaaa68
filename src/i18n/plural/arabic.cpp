// Qon\I18n\Plural\Arabic
#include "support/qon.h"
#include "arabic_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_Arabic = nullptr;

bool register_I18n_Plural_Arabic() {
    ce::I18n_Plural_Arabic = register_class_Qon_I18n_Plural_Arabic(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Arabic, "Qon\\I18n\\Plural\\Arabic")) return false;
    return true;
}

}  // namespace qon
