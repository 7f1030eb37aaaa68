// Qon\Mvc\Route\DataGenerator\Regex
#include "support/qon.h"
#include "regex_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Route_DataGenerator_Regex = nullptr;

bool register_Mvc_Route_DataGenerator_Regex() {
    ce::Mvc_Route_DataGenerator_Regex = register_class_Qon_Mvc_Route_DataGenerator_Regex(qon::ce::Mvc_Route_DataGenerator_DataGeneratorInterface);
    if (!registered(ce::Mvc_Route_DataGenerator_Regex, "Qon\\Mvc\\Route\\DataGenerator\\Regex")) return false;
    return true;
}

}  // namespace qon
