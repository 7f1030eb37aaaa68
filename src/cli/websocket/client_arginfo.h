/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ff10b651750d5a5d323d1c4e83ff23e596a89081 */




static const zend_function_entry class_Qon_Cli_Websocket_Client_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Cli_Websocket_Client(zend_class_entry *class_entry_Qon_Cli_Websocket_Websocket)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli\\Websocket", "Client", class_Qon_Cli_Websocket_Client_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Cli_Websocket_Websocket);

	return class_entry;
}
