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

QON_METHOD(Qon_Config_Env, __construct) {
    zval* arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arg)
    ZEND_PARSE_PARAMETERS_END();
    { qon::Superglobal env("_ENV"); }  // $_ENV exists (as an array) from here on
    // parent::__construct($data): load and type the file into `data`.
    qon::call_constructor(qon::ce::Config_Ini, ZEND_THIS, qon::Value(arg));
    qon::Value data = qon::prop(Z_OBJ_P(ZEND_THIS), qon::names::data);
    if (!data.is_array()) return;
    // The values replaced are released once $_ENV is no longer walked.
    std::vector<qon::Value> old;
    qon::Superglobal superglobal("_ENV");
    HashTable* env = superglobal.write();
    zend_string* skey;
    zend_ulong ikey;
    zval* value;
    ZEND_HASH_FOREACH_KEY_VAL(data.arr(), ikey, skey, value) {
        old.emplace_back();
        if (skey) {
            qon::kv::assign(env, skey, value, old.back());
        } else {
            qon::kv::assign(env, ikey, value, old.back());
        }
    }
    ZEND_HASH_FOREACH_END();
}

QON_STORE_METHODS(Qon_Config_Env, 3, qon::Superglobal("_ENV"))

namespace qon {

QON_CLASS(Config_Env, extends(ce::Config_Ini)) {}

}  // namespace qon
