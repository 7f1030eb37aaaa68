// Qon\I18n
#include "support/qon.h"
#include "i18n_arginfo.h"

namespace qon {

QON_CLASS(I18n) {}

}  // namespace qon
