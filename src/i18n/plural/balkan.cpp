// Qon\I18n\Plural\Balkan
#include "support/qon.h"
#include "balkan_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n_Plural_Balkan = nullptr;

bool register_I18n_Plural_Balkan() {
    ce::I18n_Plural_Balkan = register_class_Qon_I18n_Plural_Balkan(qon::ce::I18n_Plural_PluralInterface);
    if (!registered(ce::I18n_Plural_Balkan, "Qon\\I18n\\Plural\\Balkan")) return false;
    return true;
}

}  // namespace qon
