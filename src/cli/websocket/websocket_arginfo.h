/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 8a4375fb848e1ababeec42164e086c357396a20b */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Websocket_sendClear, 0, 0, 2)
	ZEND_ARG_INFO(0, socket)
	ZEND_ARG_TYPE_INFO(0, data, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Websocket_sendData, 0, 0, 2)
	ZEND_ARG_INFO(0, socket)
	ZEND_ARG_TYPE_INFO(0, data, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, opcode, IS_STRING, 0, "\"text\"")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, masked, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Websocket_receiveClear, 0, 0, 1)
	ZEND_ARG_INFO(0, socket)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Websocket_Websocket_receive arginfo_class_Qon_Cli_Websocket_Websocket_receiveClear

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Websocket_encode, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, data, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, opcode, IS_STRING, 0, "\"text\"")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, masked, _IS_BOOL, 0, "true")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fin, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Websocket_setParams, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, params, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Websocket_getParams, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Websocket_getParam, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Websocket_console, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, color, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, decoration, IS_LONG, 0, "0")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, bgColor, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, exit, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Websocket_info, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Websocket_Websocket_success arginfo_class_Qon_Cli_Websocket_Websocket_info

#define arginfo_class_Qon_Cli_Websocket_Websocket_warning arginfo_class_Qon_Cli_Websocket_Websocket_info

#define arginfo_class_Qon_Cli_Websocket_Websocket_error arginfo_class_Qon_Cli_Websocket_Websocket_info

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Websocket_getUptime, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, human, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Websocket_Websocket_getMemoryUsage arginfo_class_Qon_Cli_Websocket_Websocket_getUptime


ZEND_METHOD(Qon_Cli_Websocket_Websocket, sendClear);
/* The defaults in the argument info ("text" and false here) serve reflection and skipped named
   arguments. A call that simply leaves them off gets the values the method body starts with, so
   both places must agree. */
ZEND_METHOD(Qon_Cli_Websocket_Websocket, sendData);
ZEND_METHOD(Qon_Cli_Websocket_Websocket, receiveClear);
/* The argument info of receive is a define for that of receiveClear, so a parameter added to one
   shows up on both. */
ZEND_METHOD(Qon_Cli_Websocket_Websocket, receive);
/* Masking defaults to true here but to false in sendData, so code moving from one to the other
   must pass masked explicitly to keep the same frames. */
ZEND_METHOD(Qon_Cli_Websocket_Websocket, encode);
ZEND_METHOD(Qon_Cli_Websocket_Websocket, setParams);
ZEND_METHOD(Qon_Cli_Websocket_Websocket, getParams);
ZEND_METHOD(Qon_Cli_Websocket_Websocket, getParam);
/* color and bgColor accept null, while decoration is a plain integer that defaults to 0 and takes
   no null. */
ZEND_METHOD(Qon_Cli_Websocket_Websocket, console);
ZEND_METHOD(Qon_Cli_Websocket_Websocket, info);
/* Like warning and error, this borrows the argument info of info; a parameter for just one of them
   needs a block of its own first. */
ZEND_METHOD(Qon_Cli_Websocket_Websocket, success);
ZEND_METHOD(Qon_Cli_Websocket_Websocket, warning);
ZEND_METHOD(Qon_Cli_Websocket_Websocket, error);
ZEND_METHOD(Qon_Cli_Websocket_Websocket, getUptime);
ZEND_METHOD(Qon_Cli_Websocket_Websocket, getMemoryUsage);


/* The engine walks this table until ZEND_FE_END, so new entries go before it. Only encode is
   protected: PHP code reaches it from this class and its subclasses, not from outside. */
static const zend_function_entry class_Qon_Cli_Websocket_Websocket_methods[] = {
	ZEND_ME(Qon_Cli_Websocket_Websocket, sendClear, arginfo_class_Qon_Cli_Websocket_Websocket_sendClear, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, sendData, arginfo_class_Qon_Cli_Websocket_Websocket_sendData, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, receiveClear, arginfo_class_Qon_Cli_Websocket_Websocket_receiveClear, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, receive, arginfo_class_Qon_Cli_Websocket_Websocket_receive, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, encode, arginfo_class_Qon_Cli_Websocket_Websocket_encode, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Cli_Websocket_Websocket, setParams, arginfo_class_Qon_Cli_Websocket_Websocket_setParams, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, getParams, arginfo_class_Qon_Cli_Websocket_Websocket_getParams, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, getParam, arginfo_class_Qon_Cli_Websocket_Websocket_getParam, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, console, arginfo_class_Qon_Cli_Websocket_Websocket_console, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, info, arginfo_class_Qon_Cli_Websocket_Websocket_info, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, success, arginfo_class_Qon_Cli_Websocket_Websocket_success, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, warning, arginfo_class_Qon_Cli_Websocket_Websocket_warning, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, error, arginfo_class_Qon_Cli_Websocket_Websocket_error, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, getUptime, arginfo_class_Qon_Cli_Websocket_Websocket_getUptime, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Websocket, getMemoryUsage, arginfo_class_Qon_Cli_Websocket_Websocket_getMemoryUsage, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Meant to run once at module startup. Subclasses need the returned entry as their parent, so this
   class has to be registered, with its properties declared, before them. */
static zend_class_entry *register_class_Qon_Cli_Websocket_Websocket(void)
{
	zend_class_entry ce, *class_entry;

	/* The namespace and the short name are joined into Qon\Cli\Websocket\Websocket. The local ce
	   is only a template: registration copies it, and everything below must work on class_entry. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli\\Websocket", "Websocket", class_Qon_Cli_Websocket_Websocket_methods);
	/* The NULL parent makes this a root class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* opcodes starts as null, not as an empty array, so code reading it before anything is
	   assigned must cope with null. */
	zval property_opcodes_default_value;
	ZVAL_NULL(&property_opcodes_default_value);
	/* sizeof counts the closing NUL, hence the - 1: "opcodes" takes 8 bytes and gives length 7.
	   The final 1 asks for persistent memory, since the class outlives a single request. */
	zend_string *property_opcodes_name = zend_string_init("opcodes", sizeof("opcodes") - 1, 1);
	zend_declare_property_ex(class_entry, property_opcodes_name, &property_opcodes_default_value, ZEND_ACC_PROTECTED|ZEND_ACC_STATIC, NULL);
	/* The declaration keeps its own hold on the name, so only the reference created here is
	   dropped. */
	zend_string_release(property_opcodes_name);

	zval property_fragmentSize_default_value;
	/* The property carries no declared type, so PHP code can later store something other than an
	   integer; a reader cannot rely on finding a positive number. */
	ZVAL_LONG(&property_fragmentSize_default_value, 4096);
	zend_string *property_fragmentSize_name = zend_string_init("fragmentSize", sizeof("fragmentSize") - 1, 1);
	/* Being static, the value belongs to the class and not to a connection: a subclass that does
	   not redeclare it shares this slot, and a change there affects every user of the slot. */
	zend_declare_property_ex(class_entry, property_fragmentSize_name, &property_fragmentSize_default_value, ZEND_ACC_PROTECTED|ZEND_ACC_STATIC, NULL);
	zend_string_release(property_fragmentSize_name);

	zval property_magic_default_value;
	/* RFC 6455 fixes this GUID. Both peers append it to the handshake key before hashing, so
	   changing even one character makes the accept value differ from what the other side computes. */
	zend_string *property_magic_default_value_str = zend_string_init("258EAFA5-E914-47DA-95CA-C5AB0DC85B11", strlen("258EAFA5-E914-47DA-95CA-C5AB0DC85B11"), 1);
	/* The zval takes over the string's reference and the class then keeps it as the default. That
	   is why only the name is released below; releasing this string too would leave the class with
	   a dangling value. */
	ZVAL_STR(&property_magic_default_value, property_magic_default_value_str);
	zend_string *property_magic_name = zend_string_init("magic", sizeof("magic") - 1, 1);
	zend_declare_property_ex(class_entry, property_magic_name, &property_magic_default_value, ZEND_ACC_PROTECTED|ZEND_ACC_STATIC, NULL);
	zend_string_release(property_magic_name);

	zval property_params_default_value;
	ZVAL_NULL(&property_params_default_value);
	zend_string *property_params_name = zend_string_init("params", sizeof("params") - 1, 1);
	/* Without ZEND_ACC_STATIC, unlike the three properties above, so each object has its own
	   params, null until assigned. */
	zend_declare_property_ex(class_entry, property_params_name, &property_params_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_params_name);

	return class_entry;
}
