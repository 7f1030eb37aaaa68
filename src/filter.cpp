// Qon\Filter
#include "support/qon.h"
#include "filter_arginfo.h"

namespace qon {

zend_class_entry* ce::Filter = nullptr;

bool register_Filter() {
    ce::Filter = register_class_Qon_Filter();
    if (!registered(ce::Filter, "Qon\\Filter")) return false;
    return true;
}

}  // namespace qon
