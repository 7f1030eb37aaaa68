/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 0dce7f4ee76406b5e499b178625ced5ecf0d5f17 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Client_connect, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, address, IS_STRING, 0, "\"ws://127.0.0.1:8080\"")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, headers, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Client_generateKey, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Client_normalizeHeaders, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, headers, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Client_send, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, data, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, opcode, IS_STRING, 0, "\"text\"")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Websocket_Client_run arginfo_class_Qon_Cli_Websocket_Client_generateKey

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Client_onMessage, 0, 0, 1)
	ZEND_ARG_INFO(0, callback)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Websocket_Client_onTick arginfo_class_Qon_Cli_Websocket_Client_onMessage


ZEND_METHOD(Qon_Cli_Websocket_Client, connect);
ZEND_METHOD(Qon_Cli_Websocket_Client, generateKey);
ZEND_METHOD(Qon_Cli_Websocket_Client, normalizeHeaders);
ZEND_METHOD(Qon_Cli_Websocket_Client, send);
ZEND_METHOD(Qon_Cli_Websocket_Client, run);
ZEND_METHOD(Qon_Cli_Websocket_Client, onMessage);
ZEND_METHOD(Qon_Cli_Websocket_Client, onTick);


/* Ties each PHP method name to its C function, argument info and visibility. generateKey and
   normalizeHeaders are protected, so scripts reach them only from within the class hierarchy. The
   engine reads entries until it meets ZEND_FE_END, which therefore has to stay last. */
static const zend_function_entry class_Qon_Cli_Websocket_Client_methods[] = {
	ZEND_ME(Qon_Cli_Websocket_Client, connect, arginfo_class_Qon_Cli_Websocket_Client_connect, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Client, generateKey, arginfo_class_Qon_Cli_Websocket_Client_generateKey, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Cli_Websocket_Client, normalizeHeaders, arginfo_class_Qon_Cli_Websocket_Client_normalizeHeaders, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Cli_Websocket_Client, send, arginfo_class_Qon_Cli_Websocket_Client_send, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Client, run, arginfo_class_Qon_Cli_Websocket_Client_run, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Client, onMessage, arginfo_class_Qon_Cli_Websocket_Client_onMessage, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Client, onTick, arginfo_class_Qon_Cli_Websocket_Client_onTick, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The parent's entry is a parameter because the parent must be registered first: inheritance is
   resolved during this call. */
static zend_class_entry *register_class_Qon_Cli_Websocket_Client(zend_class_entry *class_entry_Qon_Cli_Websocket_Websocket)
{
	zend_class_entry ce, *class_entry;

	/* `ce` is only a template on the stack. The engine makes its own lasting entry from it, so
	   what follows must work on `class_entry`. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli\\Websocket", "Client", class_Qon_Cli_Websocket_Client_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Cli_Websocket_Websocket);

	zval property_socket_default_value;
	/* Null marks an object that has not connected: run() and send() both raise a type error on it. */
	ZVAL_NULL(&property_socket_default_value);
	/* The final 1 asks for persistent memory, since an internal class outlives the single request. */
	zend_string *property_socket_name = zend_string_init("socket", sizeof("socket") - 1, 1);
	zend_declare_property_ex(class_entry, property_socket_name, &property_socket_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Gives up the local reference only; the class keeps the name for its property table. */
	zend_string_release(property_socket_name);

	zval property_message_default_value;
	/* While this is null, the client's loop reads messages without delivering them. */
	ZVAL_NULL(&property_message_default_value);
	zend_string *property_message_name = zend_string_init("message", sizeof("message") - 1, 1);
	zend_declare_property_ex(class_entry, property_message_name, &property_message_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_message_name);

	zval property_tick_default_value;
	/* While this is null, the client's loop waits for data without a time limit instead of
	   polling. */
	ZVAL_NULL(&property_tick_default_value);
	zend_string *property_tick_name = zend_string_init("tick", sizeof("tick") - 1, 1);
	zend_declare_property_ex(class_entry, property_tick_name, &property_tick_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_tick_name);

	return class_entry;
}
