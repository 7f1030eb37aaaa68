// Qon\Filter\Css
#include "support/qon.h"
#include "css_arginfo.h"

namespace qon {

zend_class_entry* ce::Filter_Css = nullptr;

bool register_Filter_Css() {
    ce::Filter_Css = register_class_Qon_Filter_Css();
    if (!registered(ce::Filter_Css, "Qon\\Filter\\Css")) return false;
    return true;
}

}  // namespace qon
