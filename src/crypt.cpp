// Qon\Crypt: symmetric encryption into MAC-protected payloads.
//
// A payload is base64 of the JSON object {"iv": ..., "value": ..., "mac": ...}
// where "value" is base64 of the ciphertext of the padded serialization of
// the text, "iv" base64 of the random IV, and "mac" the HMAC-SHA256 (keyed
// with the key) over the "iv" text followed by the "value" text, so neither
// the ciphertext nor the IV can be altered unnoticed.  The format is fixed:
// payloads stored in browsers must keep decrypting.
//
// The openssl and hash functions are reached by name through the engine,
// and every step calls the others by method name, so a subclass overriding
// one of them changes every operation that uses it.
#include "support/qon.h"
#include "support/accessors.h"

extern "C" {
#include "ext/json/php_json.h"
#include "ext/standard/base64.h"
}

#include "crypt_arginfo.h"

namespace {

[[noreturn]] void invalid_data() { qon::fail("Invalid data passed to encrypter."); }

// A property converted to a string as PHP's concatenation converts it.
std::string prop_text(zval* self, zend_string* name) {
    qon::Value v = qon::prop(self, name);
    qon::Value s = v.to_string();
    qon::check();
    return std::string(s.sv());
}

// The cipher method, built afresh from `cipher` and `mode` on every use.
qon::Value method_name(zval* self) {
    std::string cipher = prop_text(self, qon::names::cipher);
    std::string mode = prop_text(self, qon::names::mode);
    return qon::Value(cipher + "-" + mode);
}

// Without a key anyone can build a payload that passes the MAC, and
// decrypt() unserializes what it carries: an empty key (the default while
// the application sets none) is refused.
void require_key(zval* self) {
    qon::Value key = qon::prop(self, qon::names::key).to_string();
    qon::check();
    if (key.sv().empty()) qon::fail("The encryption key must not be empty");
}

// The key as handed to openssl and the HMAC: null acts as the empty string.
qon::Value key_of(zval* self) {
    qon::Value key = qon::prop(self, qon::names::key);
    if (key.is_null()) return qon::Value(std::string_view());
    return key;
}

qon::Value base64_encode(const qon::Value& v) {
    qon::Value s = v.to_string();
    qon::check();
    return qon::Value::adopt_str(php_base64_encode(reinterpret_cast<const unsigned char*>(s.sv().data()), s.sv().size()));
}

// Lenient base64_decode: bytes outside the alphabet, "=" included, are
// skipped.  An array goes to the engine's base64_decode so that it raises
// its TypeError for the argument.
qon::Value base64_decode(const qon::Value& v) {
    if (v.is_array()) return qon::call_function("base64_decode", v);
    qon::Value s = v.to_string();
    qon::check();
    zend_string* out = php_base64_decode_ex(reinterpret_cast<const unsigned char*>(s.sv().data()), s.sv().size(), false);
    if (!out) return qon::Value(std::string_view());
    return qon::Value::adopt_str(out);
}

qon::Value element(const qon::Value& array, std::string_view key) {
    if (!array.is_array()) return qon::Value();
    return qon::Value(qon::find(array.arr(), key));
}

// The text the MAC covers: the "iv" text followed by the "value" text.  An
// element holding an array is handed to `hash` as it is, whose string
// parameter then raises the engine's TypeError.
qon::Value mac_input(const qon::Value& iv, const qon::Value& value) {
    if (iv.is_array()) return iv;
    if (value.is_array()) return value;
    qon::Value a = iv.to_string();
    qon::check();
    qon::Value b = value.to_string();
    qon::check();
    std::string joined(a.sv());
    joined.append(b.sv());
    return qon::Value(joined);
}

}  // namespace

QON_SETTER(Qon_Crypt, setKey, key)

QON_SETTER(Qon_Crypt, setCipher, cipher)

QON_SETTER(Qon_Crypt, setMode, mode)

QON_SETTER(Qon_Crypt, setBlock, block)

QON_METHOD(Qon_Crypt, __construct) {
    zend_string* key = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(key)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(ZEND_THIS, qon::names::key, key ? qon::Value(key) : qon::Value(std::string_view()));
}

QON_METHOD(Qon_Crypt, encrypt) {
    zend_string* text;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(text)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    require_key(self);

    qon::Value iv = qon::call(self, "generateInputVector");

    // PHP's serialization of a string: s:<length>:"<bytes>";
    std::string serialized = "s:" + std::to_string(ZSTR_LEN(text)) + ":\"";
    serialized.append(ZSTR_VAL(text), ZSTR_LEN(text));
    serialized += "\";";

    qon::Value padded = qon::call(self, "addPadding", qon::Value(serialized));
    qon::Value ciphertext = qon::call(self, "doEncrypt", padded, iv);
    qon::Value value = base64_encode(ciphertext);
    qon::Value iv_text = base64_encode(iv);
    qon::Value mac = qon::call(self, "hash", mac_input(iv_text, value));

    qon::Value payload = qon::Value::array(3);
    qon::store(payload.arr_for_write(), "iv", iv_text);
    qon::store(payload.arr_for_write(), "value", value);
    qon::store(payload.arr_for_write(), "mac", mac);

    smart_str json = {};
    if (php_json_encode(&json, payload.z(), 0) != SUCCESS) {
        // As base64_encode(json_encode(...)) would: a failed encoding is
        // the empty payload.
        smart_str_free(&json);
        RETURN_EMPTY_STRING();
    }
    smart_str_0(&json);
    qon::Value json_text = json.s ? qon::Value::adopt_str(json.s) : qon::Value(std::string_view());
    base64_encode(json_text).ret(return_value);
}

QON_METHOD(Qon_Crypt, generateInputVector) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value size = qon::call(ZEND_THIS, "getIvSize");
    qon::call_function("openssl_random_pseudo_bytes", size).ret(return_value);
}

namespace {
// openssl_encrypt/openssl_decrypt of raw bytes (OPENSSL_RAW_DATA) with the
// object's cipher and mode and its key.
qon::Value cipher_call(std::string_view function, zval* self, zend_string* value, zend_string* iv) {
    qon::Value method = method_name(self);
    return qon::call_function(function, qon::Value(value), method, key_of(self), qon::Value(zend_long{1}), qon::Value(iv));
}
}  // namespace

QON_METHOD(Qon_Crypt, doEncrypt) {
    zend_string* value;
    zend_string* iv;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(value)
        QON_PARAM_STR(iv)
    ZEND_PARSE_PARAMETERS_END();
    cipher_call("openssl_encrypt", ZEND_THIS, value, iv).ret(return_value);
}

QON_METHOD(Qon_Crypt, decrypt) {
    zend_string* text;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(text)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    require_key(self);
    qon::Value payload = qon::call(self, "getJsonPayload", qon::Value(text));
    qon::Value ciphertext = base64_decode(element(payload, "value"));
    qon::Value iv = base64_decode(element(payload, "iv"));
    qon::Value plaintext = qon::call(self, "doDecrypt", ciphertext, iv);
    qon::Value stripped = qon::call(self, "stripPadding", plaintext);
    qon::call_function("unserialize", stripped).ret(return_value);
}

QON_METHOD(Qon_Crypt, doDecrypt) {
    zend_string* value;
    zend_string* iv;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(value)
        QON_PARAM_STR(iv)
    ZEND_PARSE_PARAMETERS_END();
    cipher_call("openssl_decrypt", ZEND_THIS, value, iv).ret(return_value);
}

QON_METHOD(Qon_Crypt, getJsonPayload) {
    zend_string* text;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(text)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;

    qon::Value json = base64_decode(qon::Value(text));
    qon::Value payload;
    php_json_decode_ex(payload.z(), const_cast<char*>(json.sv().data()), json.sv().size(), PHP_JSON_OBJECT_AS_ARRAY, 512);
    qon::check();
    if (!payload.truthy()) invalid_data();
    if (qon::call(self, "invalidPayload", payload).truthy()) invalid_data();

    qon::Value computed = qon::call(self, "hash", mac_input(element(payload, "iv"), element(payload, "value")));
    qon::Value mac = element(payload, "mac");
    if (mac.is_string()) {
        qon::Value expected = computed.to_string();
        qon::check();
        // Compared in constant time: the time taken tells nothing about
        // where the MACs differ.
        if (php_safe_bcmp(mac.str(), expected.str()) == 0) {
            std::move(payload).ret(return_value);
            return;
        }
    }
    qon::fail("MAC for payload is invalid.");
}

QON_METHOD(Qon_Crypt, hash) {
    zend_string* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::call_function("hash_hmac", qon::Value("sha256"), qon::Value(value), key_of(ZEND_THIS)).ret(return_value);
}

QON_METHOD(Qon_Crypt, addPadding) {
    zend_string* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(value)
    ZEND_PARSE_PARAMETERS_END();
    // n = block - (length % block), in PHP's arithmetic on whatever the
    // property holds: a block of 0 raises the engine's modulo-by-zero error.
    qon::Value block = qon::prop(ZEND_THIS, qon::names::block);
    qon::Value length(static_cast<zend_long>(ZSTR_LEN(value)));
    qon::Value rest, count;
    mod_function(rest.z(), length.z(), block.z());
    qon::check();
    sub_function(count.z(), block.z(), rest.z());
    qon::check();
    // chr keeps the count modulo 256; str_repeat refuses a negative count.
    qon::Value pad_byte = qon::call_function("chr", count);
    qon::Value pad = qon::call_function("str_repeat", pad_byte, count);
    qon::Value pad_text = pad.to_string();
    qon::check();
    std::string out(ZSTR_VAL(value), ZSTR_LEN(value));
    out.append(pad_text.sv());
    qon::Value(out).ret(return_value);
}

QON_METHOD(Qon_Crypt, stripPadding) {
    zend_string* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(value)
    ZEND_PARSE_PARAMETERS_END();
    size_t length = ZSTR_LEN(value);
    zend_long pad = length ? static_cast<unsigned char>(ZSTR_VAL(value)[length - 1]) : 0;
    qon::Value valid = qon::call(ZEND_THIS, "paddingIsValid", qon::Value(pad), qon::Value(value));
    if (!valid.truthy()) RETURN_STR_COPY(value);
    if (length == 0) RETURN_FALSE;
    // An overriding paddingIsValid may accept a count beyond the length.
    size_t keep = static_cast<size_t>(pad) >= length ? 0 : length - static_cast<size_t>(pad);
    RETURN_STRINGL(ZSTR_VAL(value), keep);
}

QON_METHOD(Qon_Crypt, paddingIsValid) {
    zend_long pad;
    zend_string* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_LONG(pad)
        QON_PARAM_STR(value)
    ZEND_PARSE_PARAMETERS_END();
    if (pad == 0) RETURN_TRUE;
    size_t length = ZSTR_LEN(value);
    if (pad < 0 || static_cast<zend_ulong>(pad) > length) RETURN_FALSE;
    const char last = ZSTR_VAL(value)[length - 1];
    for (size_t i = length - static_cast<size_t>(pad); i < length; ++i) {
        if (ZSTR_VAL(value)[i] != last) RETURN_FALSE;
    }
    RETURN_TRUE;
}

QON_METHOD(Qon_Crypt, invalidPayload) {
    HashTable* data;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY_HT(data)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(!(qon::has_key(data, "iv") && qon::has_key(data, "value") && qon::has_key(data, "mac")));
}

QON_METHOD(Qon_Crypt, getIvSize) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::call_function("openssl_cipher_iv_length", method_name(ZEND_THIS)).ret(return_value);
}

namespace qon {

QON_CLASS(Crypt) {}

}  // namespace qon
