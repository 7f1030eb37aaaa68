// Qon\Mvc\Route\DataGenerator\DataGeneratorInterface
#include "support/qon.h"
#include "datageneratorinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Route_DataGenerator_DataGeneratorInterface = nullptr;

bool register_Mvc_Route_DataGenerator_DataGeneratorInterface() {
    ce::Mvc_Route_DataGenerator_DataGeneratorInterface = register_class_Qon_Mvc_Route_DataGenerator_DataGeneratorInterface();
    if (!registered(ce::Mvc_Route_DataGenerator_DataGeneratorInterface, "Qon\\Mvc\\Route\\DataGenerator\\DataGeneratorInterface")) return false;
    return true;
}

}  // namespace qon
