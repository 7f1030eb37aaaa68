// Qon\Image\Gd
#include "support/qon.h"
#include "gd_arginfo.h"

namespace qon {

QON_CLASS(Image_Gd, extends(ce::Image)) {}

}  // namespace qon
