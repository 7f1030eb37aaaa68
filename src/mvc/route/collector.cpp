// Qon\Mvc\Route\Collector
#include "support/qon.h"
#include "collector_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Route_Collector = nullptr;

bool register_Mvc_Route_Collector() {
    ce::Mvc_Route_Collector = register_class_Qon_Mvc_Route_Collector();
    if (!registered(ce::Mvc_Route_Collector, "Qon\\Mvc\\Route\\Collector")) return false;
    return true;
}

}  // namespace qon
