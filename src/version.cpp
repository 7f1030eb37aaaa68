// Qon\Version: the framework's version as constants, array, text and id.
#include "support/qon.h"
#include "version_arginfo.h"

namespace {

// Looks the constant up in the class's own table, so the numbers are kept in one place, the
// registration code. An unknown name gives 0 and no error, which makes a misspelt name look like a
// real zero. The class must be registered first.
zend_long constant(const char* name) {
    auto* c = static_cast<zend_class_constant*>(
        zend_hash_str_find_ptr(&qon::ce::Version->constants_table, name, strlen(name)));
    return c ? zval_get_long(&c->value) : 0;
}

}  // namespace

// The size 5 matches the five keys added below.
QON_METHOD(Qon_Version, current) {
    ZEND_PARSE_PARAMETERS_NONE();
    array_init_size(return_value, 5);
    add_assoc_long(return_value, "major", constant("MAJOR"));
    add_assoc_long(return_value, "minor", constant("MINOR"));
    add_assoc_long(return_value, "patch", constant("PATCH"));
    add_assoc_long(return_value, "stage", constant("STAGE"));
    add_assoc_long(return_value, "build", constant("BUILD"));
}

// With the constants 1, 8 and 0 the result is "1.8.0"; stage and build are left out.
QON_METHOD(Qon_Version, get) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_STR(zend_strpprintf(0, ZEND_LONG_FMT "." ZEND_LONG_FMT "." ZEND_LONG_FMT,
                               constant("MAJOR"), constant("MINOR"), constant("PATCH")));
}

// With 1, 8, 0, 4 and 0 the text is "1080040" and the id 1080040. The padding sets a minimum width
// only, so MINOR and PATCH must stay below 100 to keep their places.
QON_METHOD(Qon_Version, id) {
    ZEND_PARSE_PARAMETERS_NONE();
    // MAJOR, then MINOR and PATCH padded to two digits, then STAGE and BUILD.
    zend_string* text = zend_strpprintf(0, ZEND_LONG_FMT "%02" ZEND_LONG_FMT_SPEC "%02" ZEND_LONG_FMT_SPEC ZEND_LONG_FMT ZEND_LONG_FMT,
                                        constant("MAJOR"), constant("MINOR"), constant("PATCH"),
                                        constant("STAGE"), constant("BUILD"));
    // The number has to be read before the string is released.
    zend_long id = ZEND_STRTOL(ZSTR_VAL(text), nullptr, 10);
    zend_string_release(text);
    RETURN_LONG(id);
}

namespace qon {

QON_CLASS(Version) {}

}  // namespace qon
