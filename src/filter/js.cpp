// Qon\Filter\Js
#include "support/qon.h"
#include "js_arginfo.h"

namespace qon {

zend_class_entry* ce::Filter_Js = nullptr;

bool register_Filter_Js() {
    ce::Filter_Js = register_class_Qon_Filter_Js();
    if (!registered(ce::Filter_Js, "Qon\\Filter\\Js")) return false;
    return true;
}

}  // namespace qon
