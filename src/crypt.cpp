// Qon\Crypt
#include "support/qon.h"
#include "crypt_arginfo.h"

namespace qon {

zend_class_entry* ce::Crypt = nullptr;

bool register_Crypt() {
    ce::Crypt = register_class_Qon_Crypt();
    if (!registered(ce::Crypt, "Qon\\Crypt")) return false;
    return true;
}

}  // namespace qon
