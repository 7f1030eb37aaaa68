// Qon\Tag
#include "support/qon.h"
#include "tag_arginfo.h"

namespace qon {

zend_class_entry* ce::Tag = nullptr;

bool register_Tag() {
    ce::Tag = register_class_Qon_Tag();
    if (!registered(ce::Tag, "Qon\\Tag")) return false;
    return true;
}

}  // namespace qon
