// Qon\Tag
#include "support/qon.h"
#include "tag_arginfo.h"

namespace qon {

QON_CLASS(Tag) {}

}  // namespace qon
