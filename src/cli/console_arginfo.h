/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 944d369a057db2fa6a42ab11ff818960b84a1115 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Console_getModules, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Console_setModules, 0, 0, 1)
	ZEND_ARG_INFO(0, modules)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Console___construct, 0, 0, 0)
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, di, Qon\\Di, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Console_addModule, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, options, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Console_handle, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, arguments, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Console_color, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, color, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, decoration, IS_LONG, 0, "0")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, bgColor, IS_LONG, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Console_info, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Console_success arginfo_class_Qon_Cli_Console_info

#define arginfo_class_Qon_Cli_Console_warning arginfo_class_Qon_Cli_Console_info

#define arginfo_class_Qon_Cli_Console_error arginfo_class_Qon_Cli_Console_info


ZEND_METHOD(Qon_Cli_Console, getModules);
/* Writes the whole module table, whereas addModule() writes a single entry of it. */
ZEND_METHOD(Qon_Cli_Console, setModules);
/* Keeps the container in the di property, where handle() later looks for its services, and then
   registers the console itself in that container under "console". */
ZEND_METHOD(Qon_Cli_Console, __construct);
/* Stores the options array in the modules property under the module's name and returns the
   console, so calls can be chained. Modules must be added before handle(), which passes the table
   on before it dispatches. */
ZEND_METHOD(Qon_Cli_Console, addModule);
/* The router runs first because its result supplies the module, handler, action and params given
   to the dispatcher, and dispatch comes last because it works on those values. Its result becomes
   the return value. The argument is optional here, but Qon\Cli\Router rejects anything other than
   an array, so with that router a call without arguments fails. */
ZEND_METHOD(Qon_Cli_Console, handle);
/* The decoration is written even when it is 0 and stands before the colour, because SGR code 0
   resets what was set earlier. The background follows in a sequence of its own, and a closing
   reset ends the styling. With colours on, text "Hi", colour 31, decoration 1 and background 44
   give ESC[1;31m ESC[44m Hi ESC[0m, without the spaces. A null or 0 colour or background is left
   out. With colours off the text comes back unchanged. */
ZEND_METHOD(Qon_Cli_Console, color);
/* Calls color() with 36 and no decoration, so "Done" becomes ESC[0;36mDoneESC[0m when colours are
   on. */
ZEND_METHOD(Qon_Cli_Console, info);
/* Uses colour 32, the value of the GREEN constant. */
ZEND_METHOD(Qon_Cli_Console, success);
/* Uses colour 33, the value of the YELLOW constant. */
ZEND_METHOD(Qon_Cli_Console, warning);
/* Uses colour 31, the value of the RED constant. It only returns the wrapped text and prints
   nothing. */
ZEND_METHOD(Qon_Cli_Console, error);


/* Each row ties a PHP method name to its C++ body and its argument description. The bodies parse
   their arguments themselves, so a changed parameter must be changed both there and in the stub.
   The engine reads rows until the empty one made by ZEND_FE_END, so that row has to stay last. */
static const zend_function_entry class_Qon_Cli_Console_methods[] = {
	ZEND_ME(Qon_Cli_Console, getModules, arginfo_class_Qon_Cli_Console_getModules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Console, setModules, arginfo_class_Qon_Cli_Console_setModules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Console, __construct, arginfo_class_Qon_Cli_Console___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Console, addModule, arginfo_class_Qon_Cli_Console_addModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Console, handle, arginfo_class_Qon_Cli_Console_handle, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Console, color, arginfo_class_Qon_Cli_Console_color, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Console, info, arginfo_class_Qon_Cli_Console_info, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Console, success, arginfo_class_Qon_Cli_Console_success, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Console, warning, arginfo_class_Qon_Cli_Console_warning, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Console, error, arginfo_class_Qon_Cli_Console_error, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Creates the Qon\Cli\Console class with its constants and its one property. The parent entry must
   already be registered, because inheritance is carried out during the registration call. */
static zend_class_entry *register_class_Qon_Cli_Console(zend_class_entry *class_entry_Qon_Di_Access)
{
	/* The local ce is only a template: the engine copies it into a class entry of its own, and
	   that lasting pointer is the one to use and return. */
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli", "Console", class_Qon_Cli_Console_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Di_Access);

	/* The first four constants, 0, 1, 4 and 7, are SGR attributes meant for the decoration
	   argument of color(). NORMAL equals that argument's default. */
	zval const_NORMAL_value;
	ZVAL_LONG(&const_NORMAL_value, 0);
	/* The last argument asks for persistent memory, since an internal class outlives a single
	   request. The name is interned, so the release below does not free it. */
	zend_string *const_NORMAL_name = zend_string_init_interned("NORMAL", sizeof("NORMAL") - 1, 1);
	/* The constant goes onto the registered entry, not the template, so this has to follow the
	   registration call. */
	zend_declare_class_constant_ex(class_entry, const_NORMAL_name, &const_NORMAL_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_NORMAL_name);

	zval const_BOLD_BRIGHT_value;
	ZVAL_LONG(&const_BOLD_BRIGHT_value, 1);
	zend_string *const_BOLD_BRIGHT_name = zend_string_init_interned("BOLD_BRIGHT", sizeof("BOLD_BRIGHT") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BOLD_BRIGHT_name, &const_BOLD_BRIGHT_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BOLD_BRIGHT_name);

	zval const_UNDERLINE_value;
	ZVAL_LONG(&const_UNDERLINE_value, 4);
	zend_string *const_UNDERLINE_name = zend_string_init_interned("UNDERLINE", sizeof("UNDERLINE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_UNDERLINE_name, &const_UNDERLINE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_UNDERLINE_name);

	zval const_INVERSE_value;
	ZVAL_LONG(&const_INVERSE_value, 7);
	zend_string *const_INVERSE_name = zend_string_init_interned("INVERSE", sizeof("INVERSE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_INVERSE_name, &const_INVERSE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_INVERSE_name);

	/* Foreground colours start here and run from 30 to 37, with WHITE apart at 97. They belong in
	   the color argument of color(), where 0 means no colour. */
	zval const_BLACK_value;
	ZVAL_LONG(&const_BLACK_value, 30);
	zend_string *const_BLACK_name = zend_string_init_interned("BLACK", sizeof("BLACK") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BLACK_name, &const_BLACK_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BLACK_name);

	zval const_RED_value;
	ZVAL_LONG(&const_RED_value, 31);
	zend_string *const_RED_name = zend_string_init_interned("RED", sizeof("RED") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_RED_name, &const_RED_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_RED_name);

	zval const_GREEN_value;
	ZVAL_LONG(&const_GREEN_value, 32);
	zend_string *const_GREEN_name = zend_string_init_interned("GREEN", sizeof("GREEN") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_GREEN_name, &const_GREEN_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_GREEN_name);

	zval const_YELLOW_value;
	ZVAL_LONG(&const_YELLOW_value, 33);
	zend_string *const_YELLOW_name = zend_string_init_interned("YELLOW", sizeof("YELLOW") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_YELLOW_name, &const_YELLOW_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_YELLOW_name);

	zval const_BLUE_value;
	ZVAL_LONG(&const_BLUE_value, 34);
	zend_string *const_BLUE_name = zend_string_init_interned("BLUE", sizeof("BLUE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BLUE_name, &const_BLUE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BLUE_name);

	zval const_MAGENTA_value;
	ZVAL_LONG(&const_MAGENTA_value, 35);
	zend_string *const_MAGENTA_name = zend_string_init_interned("MAGENTA", sizeof("MAGENTA") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_MAGENTA_name, &const_MAGENTA_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_MAGENTA_name);

	zval const_CYAN_value;
	ZVAL_LONG(&const_CYAN_value, 36);
	zend_string *const_CYAN_name = zend_string_init_interned("CYAN", sizeof("CYAN") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_CYAN_name, &const_CYAN_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_CYAN_name);

	/* SGR 37 is the ordinary white of the eight basic colours, which many terminals show as light
	   gray; the bright white is 97. */
	zval const_LIGHTGRAY_value;
	ZVAL_LONG(&const_LIGHTGRAY_value, 37);
	zend_string *const_LIGHTGRAY_name = zend_string_init_interned("LIGHTGRAY", sizeof("LIGHTGRAY") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_LIGHTGRAY_name, &const_LIGHTGRAY_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_LIGHTGRAY_name);

	/* Bright foreground colours have their own SGR range from 90 to 97, which is why this value
	   does not follow on from 37. */
	zval const_WHITE_value;
	ZVAL_LONG(&const_WHITE_value, 97);
	zend_string *const_WHITE_name = zend_string_init_interned("WHITE", sizeof("WHITE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_WHITE_name, &const_WHITE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_WHITE_name);

	/* Each background value is its foreground counterpart plus 10: BLACK 30 gives 40, RED 31 gives
	   41. These are for the fourth argument of color(), which writes them in a separate sequence. */
	zval const_BG_BLACK_value;
	ZVAL_LONG(&const_BG_BLACK_value, 40);
	zend_string *const_BG_BLACK_name = zend_string_init_interned("BG_BLACK", sizeof("BG_BLACK") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BG_BLACK_name, &const_BG_BLACK_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BG_BLACK_name);

	zval const_BG_RED_value;
	ZVAL_LONG(&const_BG_RED_value, 41);
	zend_string *const_BG_RED_name = zend_string_init_interned("BG_RED", sizeof("BG_RED") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BG_RED_name, &const_BG_RED_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BG_RED_name);

	zval const_BG_GREEN_value;
	ZVAL_LONG(&const_BG_GREEN_value, 42);
	zend_string *const_BG_GREEN_name = zend_string_init_interned("BG_GREEN", sizeof("BG_GREEN") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BG_GREEN_name, &const_BG_GREEN_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BG_GREEN_name);

	zval const_BG_YELLOW_value;
	ZVAL_LONG(&const_BG_YELLOW_value, 43);
	zend_string *const_BG_YELLOW_name = zend_string_init_interned("BG_YELLOW", sizeof("BG_YELLOW") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BG_YELLOW_name, &const_BG_YELLOW_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BG_YELLOW_name);

	zval const_BG_BLUE_value;
	ZVAL_LONG(&const_BG_BLUE_value, 44);
	zend_string *const_BG_BLUE_name = zend_string_init_interned("BG_BLUE", sizeof("BG_BLUE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BG_BLUE_name, &const_BG_BLUE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BG_BLUE_name);

	zval const_BG_MAGENTA_value;
	ZVAL_LONG(&const_BG_MAGENTA_value, 45);
	zend_string *const_BG_MAGENTA_name = zend_string_init_interned("BG_MAGENTA", sizeof("BG_MAGENTA") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BG_MAGENTA_name, &const_BG_MAGENTA_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BG_MAGENTA_name);

	zval const_BG_CYAN_value;
	ZVAL_LONG(&const_BG_CYAN_value, 46);
	zend_string *const_BG_CYAN_name = zend_string_init_interned("BG_CYAN", sizeof("BG_CYAN") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BG_CYAN_name, &const_BG_CYAN_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BG_CYAN_name);

	zval const_BG_LIGHTGRAY_value;
	ZVAL_LONG(&const_BG_LIGHTGRAY_value, 47);
	zend_string *const_BG_LIGHTGRAY_name = zend_string_init_interned("BG_LIGHTGRAY", sizeof("BG_LIGHTGRAY") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BG_LIGHTGRAY_name, &const_BG_LIGHTGRAY_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BG_LIGHTGRAY_name);

	/* The same offset of 10 holds for the bright colour: 97 gives 107. */
	zval const_BG_WHITE_value;
	ZVAL_LONG(&const_BG_WHITE_value, 107);
	zend_string *const_BG_WHITE_name = zend_string_init_interned("BG_WHITE", sizeof("BG_WHITE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BG_WHITE_name, &const_BG_WHITE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BG_WHITE_name);

	/* The module table starts as null, not as an empty array, so getModules() can return null, and
	   handle() passes null to the dispatcher when no module was set. */
	zval property_modules_default_value;
	ZVAL_NULL(&property_modules_default_value);
	zend_string *property_modules_name = zend_string_init("modules", sizeof("modules") - 1, 1);
	/* Protected access lets subclasses read and write the table directly, while other code goes
	   through the getter, the setter or addModule(). */
	zend_declare_property_ex(class_entry, property_modules_name, &property_modules_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Gives up this function's own reference to the name; the declared property keeps what it
	   needs. */
	zend_string_release(property_modules_name);

	return class_entry;
}
