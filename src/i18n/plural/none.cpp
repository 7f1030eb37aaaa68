// Qon\I18n\Plural\None: the plural rule of its languages (see rules.cpp).
#include "support/qon.h"
#include "i18n/plural/rules.h"
#include "none_arginfo.h"

QON_PLURAL_GET_CATEGORY(Qon_I18n_Plural_None, qon::plural::Rule::None)

namespace qon {

QON_CLASS(I18n_Plural_None, ce::I18n_Plural_PluralInterface) {
    plural::record(plural::Rule::None, ce::I18n_Plural_None);
}

}  // namespace qon
