// Qon\Config\Env: an INI file loaded like Qon\Config\Ini and merged into
// $_ENV; from then on has/get/set/remove/getData work on $_ENV itself, so
// every Qon\Arr operation built on them (array and property syntax,
// counting, iteration, getPath, ...) does too.
//
// $_ENV is read and written in place, as PHP code that assigns to or unsets
// one of its elements would; when it is not defined or holds no array it is
// first replaced by an empty array.  Nothing reaches the process
// environment.
#include <vector>

#include "support/qon.h"
#include "env_arginfo.h"

namespace {

zend_string* key_of(zend_string* key) { return key ? key : ZSTR_EMPTY_ALLOC(); }

// $_ENV[key] = value: an existing element (or the variable it refers to,
// whose type holds when it is a typed property) is overwritten first and its
// old value handed back, to be released after the table is no longer used.
void assign(HashTable* env, zend_string* skey, zend_ulong ikey, const zval* value, std::vector<qon::Value>& old) {
    if (zval* found = skey ? zend_symtable_find(env, skey) : zend_hash_index_find(env, ikey)) {
        old.emplace_back();
        qon::assign_to(found, value, old.back());
        return;
    }
    zval copy;
    ZVAL_COPY_DEREF(&copy, const_cast<zval*>(value));
    if (skey) {
        zend_symtable_update(env, skey, &copy);
    } else {
        zend_hash_index_update(env, ikey, &copy);
    }
}

}  // namespace

QON_METHOD(Qon_Config_Env, __construct) {
    zval* arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arg)
    ZEND_PARSE_PARAMETERS_END();
    { qon::Superglobal env("_ENV"); }  // $_ENV exists (as an array) from here on
    // parent::__construct($data): load and type the file into `data`.
    qon::call_constructor(qon::ce::Config_Ini, ZEND_THIS, qon::Value(arg));
    qon::Value data = qon::prop(Z_OBJ_P(ZEND_THIS), "data");
    if (!data.is_array()) return;
    std::vector<qon::Value> old;
    qon::Superglobal superglobal("_ENV");
    HashTable* env = superglobal.write();
    zend_string* skey;
    zend_ulong ikey;
    zval* value;
    ZEND_HASH_FOREACH_KEY_VAL(data.arr(), ikey, skey, value) {
        assign(env, skey, ikey, value, old);
    }
    ZEND_HASH_FOREACH_END();
}

QON_METHOD(Qon_Config_Env, has) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR_OR_NULL(key)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(zend_symtable_exists(qon::Superglobal("_ENV").read(), key_of(key)));
}

QON_METHOD(Qon_Config_Env, get) {
    zend_string* key;
    zval* default_value = nullptr;
    bool required = false;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(default_value)
        Z_PARAM_BOOL(required)
    ZEND_PARSE_PARAMETERS_END();
    (void)required;  // accepted; a missing key gives the default either way
    qon::Superglobal env("_ENV");
    if (zval* found = zend_symtable_find(env.read(), key_of(key))) RETURN_COPY_DEREF(found);
    if (default_value) RETURN_COPY(default_value);
}

QON_METHOD(Qon_Config_Env, set) {
    zend_string* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    std::vector<qon::Value> old;
    qon::Superglobal env("_ENV");
    assign(env.write(), key_of(key), 0, value, old);
    RETVAL_OBJ_COPY(Z_OBJ_P(ZEND_THIS));
}

QON_METHOD(Qon_Config_Env, remove) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR_OR_NULL(key)
    ZEND_PARSE_PARAMETERS_END();
    RETVAL_OBJ_COPY(Z_OBJ_P(ZEND_THIS));
    qon::Superglobal env("_ENV");
    if (zend_symtable_exists(env.read(), key_of(key))) zend_symtable_del(env.write(), key_of(key));
}

QON_METHOD(Qon_Config_Env, getData) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_COPY(qon::Superglobal("_ENV").slot());
}

namespace qon {

zend_class_entry* ce::Config_Env = nullptr;

bool register_Config_Env() {
    if (!parent_ok(qon::ce::Config_Ini, "Qon\\Config\\Env")) return false;
    ce::Config_Env = register_class_Qon_Config_Env(qon::ce::Config_Ini);
    if (!subclass_registered(ce::Config_Env, qon::ce::Config_Ini, "Qon\\Config\\Env")) return false;
    return true;
}

}  // namespace qon
