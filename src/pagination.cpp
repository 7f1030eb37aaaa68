// Qon\Pagination
#include "support/qon.h"
#include "pagination_arginfo.h"

namespace qon {

zend_class_entry* ce::Pagination = nullptr;

bool register_Pagination() {
    if (!parent_ok(qon::ce::Arr, "Qon\\Pagination")) return false;
    ce::Pagination = register_class_Qon_Pagination(qon::ce::Arr);
    if (!subclass_registered(ce::Pagination, qon::ce::Arr, "Qon\\Pagination")) return false;
    return true;
}

}  // namespace qon
