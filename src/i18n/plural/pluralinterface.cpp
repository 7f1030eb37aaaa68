// Qon\I18n\Plural\PluralInterface
#include "support/qon.h"
#include "pluralinterface_arginfo.h"

namespace qon {

// Unlike the rule classes, the interface records no plural rule.
QON_CLASS(I18n_Plural_PluralInterface) {}

}  // namespace qon
