/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: d9ae0caca903163f47326d03105fb01ff02ea9b5 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Server_setVerbose, 0, 0, 1)
	ZEND_ARG_INFO(0, verbose)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Server_getAddress, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Websocket_Server_getServer arginfo_class_Qon_Cli_Websocket_Server_getAddress

#define arginfo_class_Qon_Cli_Websocket_Server_getClients arginfo_class_Qon_Cli_Websocket_Server_getAddress

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Server___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, address, IS_STRING, 0, "\"ws://127.0.0.1:8080\"")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Websocket_Server_run arginfo_class_Qon_Cli_Websocket_Server_getAddress

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Server_connect, 0, 0, 1)
	ZEND_ARG_INFO(0, socket)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Websocket_Server_disconnect arginfo_class_Qon_Cli_Websocket_Server_connect

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Server_onValidate, 0, 0, 1)
	ZEND_ARG_INFO(0, callback)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Websocket_Server_onConnect arginfo_class_Qon_Cli_Websocket_Server_onValidate

#define arginfo_class_Qon_Cli_Websocket_Server_onDisconnect arginfo_class_Qon_Cli_Websocket_Server_onValidate

#define arginfo_class_Qon_Cli_Websocket_Server_onMessage arginfo_class_Qon_Cli_Websocket_Server_onValidate

#define arginfo_class_Qon_Cli_Websocket_Server_onTick arginfo_class_Qon_Cli_Websocket_Server_onValidate

#define arginfo_class_Qon_Cli_Websocket_Server_onBoot arginfo_class_Qon_Cli_Websocket_Server_onValidate

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Websocket_Server_callback, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO(0, callback)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Cli_Websocket_Server, setVerbose);
/* These prototypes give the method table the addresses it stores; a handler that is declared here
   but defined nowhere fails when the module is linked or loaded. */
ZEND_METHOD(Qon_Cli_Websocket_Server, getAddress);
ZEND_METHOD(Qon_Cli_Websocket_Server, getServer);
ZEND_METHOD(Qon_Cli_Websocket_Server, getClients);
/* The address and options defaults in this method's arginfo serve reflection. The engine does not
   fill them in for an internal method, so the handler itself must supply a value for an omitted
   argument. */
ZEND_METHOD(Qon_Cli_Websocket_Server, __construct);
ZEND_METHOD(Qon_Cli_Websocket_Server, run);
ZEND_METHOD(Qon_Cli_Websocket_Server, connect);
ZEND_METHOD(Qon_Cli_Websocket_Server, disconnect);
/* The on... handlers share one arginfo through macros: a single required, untyped argument named
   callback. Since that metadata does not demand a callable, checking the argument is up to the
   handler. */
ZEND_METHOD(Qon_Cli_Websocket_Server, onValidate);
ZEND_METHOD(Qon_Cli_Websocket_Server, onConnect);
ZEND_METHOD(Qon_Cli_Websocket_Server, onDisconnect);
ZEND_METHOD(Qon_Cli_Websocket_Server, onMessage);
ZEND_METHOD(Qon_Cli_Websocket_Server, onTick);
ZEND_METHOD(Qon_Cli_Websocket_Server, onBoot);
ZEND_METHOD(Qon_Cli_Websocket_Server, callback);


/* Binds PHP method names to handlers, arginfo and visibility. Several arginfo names are aliases,
   so run resolves to getAddress's empty list and disconnect to connect's single socket argument;
   changing a shared block changes the methods that alias it. connect is protected while disconnect
   is public. ZEND_FE_END must stay last, because registration walks the table until it meets that
   empty entry. */
static const zend_function_entry class_Qon_Cli_Websocket_Server_methods[] = {
	ZEND_ME(Qon_Cli_Websocket_Server, setVerbose, arginfo_class_Qon_Cli_Websocket_Server_setVerbose, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, getAddress, arginfo_class_Qon_Cli_Websocket_Server_getAddress, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, getServer, arginfo_class_Qon_Cli_Websocket_Server_getServer, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, getClients, arginfo_class_Qon_Cli_Websocket_Server_getClients, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, __construct, arginfo_class_Qon_Cli_Websocket_Server___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, run, arginfo_class_Qon_Cli_Websocket_Server_run, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, connect, arginfo_class_Qon_Cli_Websocket_Server_connect, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Cli_Websocket_Server, disconnect, arginfo_class_Qon_Cli_Websocket_Server_disconnect, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, onValidate, arginfo_class_Qon_Cli_Websocket_Server_onValidate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, onConnect, arginfo_class_Qon_Cli_Websocket_Server_onConnect, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, onDisconnect, arginfo_class_Qon_Cli_Websocket_Server_onDisconnect, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, onMessage, arginfo_class_Qon_Cli_Websocket_Server_onMessage, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, onTick, arginfo_class_Qon_Cli_Websocket_Server_onTick, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, onBoot, arginfo_class_Qon_Cli_Websocket_Server_onBoot, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Websocket_Server, callback, arginfo_class_Qon_Cli_Websocket_Server_callback, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the class under the given parent, then adds its own properties. The parent must
   already be registered, as its methods and properties are inherited during the call. This belongs
   in module start-up, where persistent class data is built. */
static zend_class_entry *register_class_Qon_Cli_Websocket_Server(zend_class_entry *class_entry_Qon_Cli_Websocket_Websocket)
{
	zend_class_entry ce, *class_entry;

	/* The doubled backslashes are C escapes; joined with the short name they give
	   Qon\Cli\Websocket\Server. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli\\Websocket", "Server", class_Qon_Cli_Websocket_Server_methods);
	/* The engine copies the stack entry into a permanent one and returns that, so later steps must
	   use class_entry and not ce. Inheritance happens here, which places the parent's property
	   slots before those added below. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Cli_Websocket_Websocket);

	zval property_verbose_default_value;
	/* A plain false needs no heap storage, so the local zval can be copied into the class and then
	   go out of scope. */
	ZVAL_FALSE(&property_verbose_default_value);
	/* The length leaves out the terminating NUL: sizeof("verbose") is 8, so 7 bytes are used. The
	   final 1 asks for persistent memory, since the class outlives a single request. */
	zend_string *property_verbose_name = zend_string_init("verbose", sizeof("verbose") - 1, 1);
	zend_declare_property_ex(class_entry, property_verbose_name, &property_verbose_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops this function's reference; the class holds its own to the name. */
	zend_string_release(property_verbose_name);

	zval property_address_default_value;
	/* The property stays null until something assigns it, whatever default address the constructor
	   advertises. */
	ZVAL_NULL(&property_address_default_value);
	zend_string *property_address_name = zend_string_init("address", sizeof("address") - 1, 1);
	zend_declare_property_ex(class_entry, property_address_name, &property_address_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_address_name);

	/* New properties take slots in declaration order, so reordering these blocks moves their
	   offsets within the object. */
	zval property_server_default_value;
	ZVAL_NULL(&property_server_default_value);
	zend_string *property_server_name = zend_string_init("server", sizeof("server") - 1, 1);
	zend_declare_property_ex(class_entry, property_server_name, &property_server_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_server_name);

	zval property_sockets_default_value;
	/* Null, not an empty array: native code must check the type before treating the value as a
	   hash table. The same holds for clients and callbacks. */
	ZVAL_NULL(&property_sockets_default_value);
	zend_string *property_sockets_name = zend_string_init("sockets", sizeof("sockets") - 1, 1);
	zend_declare_property_ex(class_entry, property_sockets_name, &property_sockets_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_sockets_name);

	zval property_clients_default_value;
	ZVAL_NULL(&property_clients_default_value);
	zend_string *property_clients_name = zend_string_init("clients", sizeof("clients") - 1, 1);
	zend_declare_property_ex(class_entry, property_clients_name, &property_clients_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_clients_name);

	zval property_callbacks_default_value;
	ZVAL_NULL(&property_callbacks_default_value);
	zend_string *property_callbacks_name = zend_string_init("callbacks", sizeof("callbacks") - 1, 1);
	zend_declare_property_ex(class_entry, property_callbacks_name, &property_callbacks_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_callbacks_name);

	/* The permanent entry goes back to the caller, which needs it for instanceof checks or for
	   further set-up of the class. */
	return class_entry;
}
