// Qon\Mvc\Route\DataGenerator\GroupCount
#include "support/qon.h"
#include "groupcount_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Route_DataGenerator_GroupCount = nullptr;

bool register_Mvc_Route_DataGenerator_GroupCount() {
    if (!parent_ok(qon::ce::Mvc_Route_DataGenerator_Regex, "Qon\\Mvc\\Route\\DataGenerator\\GroupCount")) return false;
    ce::Mvc_Route_DataGenerator_GroupCount = register_class_Qon_Mvc_Route_DataGenerator_GroupCount(qon::ce::Mvc_Route_DataGenerator_Regex);
    if (!subclass_registered(ce::Mvc_Route_DataGenerator_GroupCount, qon::ce::Mvc_Route_DataGenerator_Regex, "Qon\\Mvc\\Route\\DataGenerator\\GroupCount")) return false;
    return true;
}

}  // namespace qon
