// Qon\Auth\Driver\File
#include "support/qon.h"
#include "file_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Driver_File = nullptr;

bool register_Auth_Driver_File() {
    if (!parent_ok(qon::ce::Auth_Driver, "Qon\\Auth\\Driver\\File")) return false;
    ce::Auth_Driver_File = register_class_Qon_Auth_Driver_File(qon::ce::Auth_Driver, qon::ce::Auth_Driver_DriverInterface);
    if (!subclass_registered(ce::Auth_Driver_File, qon::ce::Auth_Driver, "Qon\\Auth\\Driver\\File")) return false;
    return true;
}

}  // namespace qon
