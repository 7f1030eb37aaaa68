/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 87b5495e201f1adbc2196b38811843027fd6bb27 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt_setKey, 0, 0, 1)
	ZEND_ARG_INFO(0, key)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt_setCipher, 0, 0, 1)
	ZEND_ARG_INFO(0, cipher)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt_setMode, 0, 0, 1)
	ZEND_ARG_INFO(0, mode)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt_setBlock, 0, 0, 1)
	ZEND_ARG_INFO(0, block)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, key, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt_encrypt, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt_generateInputVector, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt_doEncrypt, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, value, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, iv, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Crypt_decrypt arginfo_class_Qon_Crypt_encrypt

#define arginfo_class_Qon_Crypt_doDecrypt arginfo_class_Qon_Crypt_doEncrypt

#define arginfo_class_Qon_Crypt_getJsonPayload arginfo_class_Qon_Crypt_encrypt

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt_hash, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, value, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Crypt_addPadding arginfo_class_Qon_Crypt_hash

#define arginfo_class_Qon_Crypt_stripPadding arginfo_class_Qon_Crypt_hash

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt_paddingIsValid, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, pad, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, value, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Crypt_invalidPayload, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, data, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Crypt_getIvSize arginfo_class_Qon_Crypt_generateInputVector


ZEND_METHOD(Qon_Crypt, setKey);
ZEND_METHOD(Qon_Crypt, setCipher);
ZEND_METHOD(Qon_Crypt, setMode);
ZEND_METHOD(Qon_Crypt, setBlock);
ZEND_METHOD(Qon_Crypt, __construct);
ZEND_METHOD(Qon_Crypt, encrypt);
ZEND_METHOD(Qon_Crypt, generateInputVector);
ZEND_METHOD(Qon_Crypt, doEncrypt);
/* The order matters: getJsonPayload checks the MAC before anything is decrypted or unserialized,
   and an override has to keep that. */
ZEND_METHOD(Qon_Crypt, decrypt);
ZEND_METHOD(Qon_Crypt, doDecrypt);
ZEND_METHOD(Qon_Crypt, getJsonPayload);
ZEND_METHOD(Qon_Crypt, hash);
/* With block 16, text "hello" serializes to s:5:"hello"; of 12 bytes, so 16 - 12 = 4 bytes of
   value 4 are added. A length that is already a multiple of 16 gets 16 more, so there is always a
   count to read back. openssl then adds its own padding on top, as cipher_call does not turn it
   off. */
ZEND_METHOD(Qon_Crypt, addPadding);
/* Takes the count from the last byte, and returns the value unchanged if paddingIsValid says no.
   In the example above the last byte is 4, so 16 - 4 = 12 bytes remain. */
ZEND_METHOD(Qon_Crypt, stripPadding);
ZEND_METHOD(Qon_Crypt, paddingIsValid);
ZEND_METHOD(Qon_Crypt, invalidPayload);
ZEND_METHOD(Qon_Crypt, getIvSize);


/* Outside code gets the setters, the constructor, encrypt and decrypt. The single steps are
   protected: subclasses can override them, but callers cannot reach doDecrypt without the MAC
   check. */
static const zend_function_entry class_Qon_Crypt_methods[] = {
	ZEND_ME(Qon_Crypt, setKey, arginfo_class_Qon_Crypt_setKey, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Crypt, setCipher, arginfo_class_Qon_Crypt_setCipher, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Crypt, setMode, arginfo_class_Qon_Crypt_setMode, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Crypt, setBlock, arginfo_class_Qon_Crypt_setBlock, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Crypt, __construct, arginfo_class_Qon_Crypt___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Crypt, encrypt, arginfo_class_Qon_Crypt_encrypt, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Crypt, generateInputVector, arginfo_class_Qon_Crypt_generateInputVector, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Crypt, doEncrypt, arginfo_class_Qon_Crypt_doEncrypt, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Crypt, decrypt, arginfo_class_Qon_Crypt_decrypt, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Crypt, doDecrypt, arginfo_class_Qon_Crypt_doDecrypt, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Crypt, getJsonPayload, arginfo_class_Qon_Crypt_getJsonPayload, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Crypt, hash, arginfo_class_Qon_Crypt_hash, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Crypt, addPadding, arginfo_class_Qon_Crypt_addPadding, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Crypt, stripPadding, arginfo_class_Qon_Crypt_stripPadding, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Crypt, paddingIsValid, arginfo_class_Qon_Crypt_paddingIsValid, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Crypt, invalidPayload, arginfo_class_Qon_Crypt_invalidPayload, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Crypt, getIvSize, arginfo_class_Qon_Crypt_getIvSize, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Crypt(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Crypt", class_Qon_Crypt_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* The constructor stores its argument or "". encrypt and decrypt refuse both null and "", so a
	   key must be set before either is used. The same key feeds the cipher and the MAC, so after a
	   change older payloads fail the MAC check. */
	zval property_key_default_value;
	ZVAL_NULL(&property_key_default_value);
	zend_string *property_key_name = zend_string_init("key", sizeof("key") - 1, 1);
	zend_declare_property_ex(class_entry, property_key_name, &property_key_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_key_name);

	/* Joined with mode by a hyphen, by default into "aes-256-cbc", which openssl must know.
	   getIvSize asks openssl for the IV length of that name, 16 bytes here, so the IV follows a
	   change of cipher by itself. */
	zval property_cipher_default_value;
	zend_string *property_cipher_default_value_str = zend_string_init("aes-256", strlen("aes-256"), 1);
	ZVAL_STR(&property_cipher_default_value, property_cipher_default_value_str);
	zend_string *property_cipher_name = zend_string_init("cipher", sizeof("cipher") - 1, 1);
	zend_declare_property_ex(class_entry, property_cipher_name, &property_cipher_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_cipher_name);

	/* cipher_call passes no authentication tag, which modes such as gcm require, so choose a mode
	   that works without one. */
	zval property_mode_default_value;
	zend_string *property_mode_default_value_str = zend_string_init("cbc", strlen("cbc"), 1);
	ZVAL_STR(&property_mode_default_value, property_mode_default_value_str);
	zend_string *property_mode_name = zend_string_init("mode", sizeof("mode") - 1, 1);
	zend_declare_property_ex(class_entry, property_mode_name, &property_mode_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_mode_name);

	/* Keep this between 1 and 255, since the padding count has to fit in one byte: with 256, a
	   count of 256 becomes byte 0, and stripPadding then removes nothing. Decryption does not read
	   this property but takes the count from the data, so payloads made with another block size
	   still decrypt. */
	zval property_block_default_value;
	ZVAL_LONG(&property_block_default_value, 16);
	zend_string *property_block_name = zend_string_init("block", sizeof("block") - 1, 1);
	zend_declare_property_ex(class_entry, property_block_name, &property_block_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_block_name);

	return class_entry;
}
