// Qon\I18n
#include "support/qon.h"
#include "i18n_arginfo.h"

namespace qon {

zend_class_entry* ce::I18n = nullptr;

bool register_I18n() {
    ce::I18n = register_class_Qon_I18n();
    if (!registered(ce::I18n, "Qon\\I18n")) return false;
    return true;
}

}  // namespace qon
