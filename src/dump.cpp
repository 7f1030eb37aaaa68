// Qon\Dump
#include "support/qon.h"
#include "dump_arginfo.h"

namespace qon {

zend_class_entry* ce::Dump = nullptr;

bool register_Dump() {
    ce::Dump = register_class_Qon_Dump();
    if (!registered(ce::Dump, "Qon\\Dump")) return false;
    return true;
}

}  // namespace qon
