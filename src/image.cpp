// Qon\Image
#include "support/qon.h"
#include "image_arginfo.h"

namespace qon {

zend_class_entry* ce::Image = nullptr;

bool register_Image() {
    ce::Image = register_class_Qon_Image();
    if (!registered(ce::Image, "Qon\\Image")) return false;
    return true;
}

}  // namespace qon
