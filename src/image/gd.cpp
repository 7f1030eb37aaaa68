// Qon\Image\Gd
#include "support/qon.h"
#include "gd_arginfo.h"

namespace qon {

zend_class_entry* ce::Image_Gd = nullptr;

bool register_Image_Gd() {
    if (!parent_ok(qon::ce::Image, "Qon\\Image\\Gd")) return false;
    ce::Image_Gd = register_class_Qon_Image_Gd(qon::ce::Image);
    if (!subclass_registered(ce::Image_Gd, qon::ce::Image, "Qon\\Image\\Gd")) return false;
    return true;
}

}  // namespace qon
