/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 02fe995b34f4b99e19af785a92db4e94b145d31e */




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
