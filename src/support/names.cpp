/*
 * Defines the name pointers as null and fills them when intern_names() runs, both from the one
 * list in the header.
 */
#include "support/names.h"

namespace qon {

namespace names {
#define QON_DEFINE_NAME(n) zend_string* n = nullptr;
QON_NAMES(QON_DEFINE_NAME)
#undef QON_DEFINE_NAME
}  // namespace names

void intern_names() {
// sizeof counts the closing NUL, hence the minus one: "data" gives 5 - 1 = 4. The last argument
// asks for persistent memory.
#define QON_INTERN_NAME(n) names::n = zend_string_init_interned(#n, sizeof(#n) - 1, 1);
    QON_NAMES(QON_INTERN_NAME)
#undef QON_INTERN_NAME
}

zend_string* intern(std::string_view text) { return zend_string_init_interned(text.data(), text.size(), 1); }

}  // namespace qon
