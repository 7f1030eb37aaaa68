// Qon\Pagination
#include "support/qon.h"
#include "pagination_arginfo.h"

namespace qon {

QON_CLASS(Pagination, extends(ce::Arr)) {}

}  // namespace qon
