// Qon\Log\Driver\File
#include "support/qon.h"
#include "file_arginfo.h"

namespace qon {

zend_class_entry* ce::Log_Driver_File = nullptr;

bool register_Log_Driver_File() {
    if (!parent_ok(qon::ce::Log_Driver, "Qon\\Log\\Driver\\File")) return false;
    ce::Log_Driver_File = register_class_Qon_Log_Driver_File(qon::ce::Log_Driver);
    if (!subclass_registered(ce::Log_Driver_File, qon::ce::Log_Driver, "Qon\\Log\\Driver\\File")) return false;
    return true;
}

}  // namespace qon
