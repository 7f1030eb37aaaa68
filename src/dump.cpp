// Qon\Dump
#include "support/qon.h"
#include "dump_arginfo.h"

namespace qon {

QON_CLASS(Dump) {}

}  // namespace qon
