/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 887e4a9f557402aab2ea0c3e3ebcff4eab3a8692 */




static const zend_function_entry class_Qon_Cli_Websocket_Server_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Cli_Websocket_Server(zend_class_entry *class_entry_Qon_Cli_Websocket_Websocket)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli\\Websocket", "Server", class_Qon_Cli_Websocket_Server_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Cli_Websocket_Websocket);

	return class_entry;
}
