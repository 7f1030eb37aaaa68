// Qon\Flash
#include "support/qon.h"
#include "flash_arginfo.h"

namespace qon {

zend_class_entry* ce::Flash = nullptr;

bool register_Flash() {
    ce::Flash = register_class_Qon_Flash();
    if (!registered(ce::Flash, "Qon\\Flash")) return false;
    return true;
}

}  // namespace qon
