// Every interface and class of the framework, in the order in which module
// start-up registers them: interfaces first, then the classes that others
// extend (parents before children), then the rest.  The order is fixed.
#pragma once

#include "support/engine.h"

// One list drives the declarations for the whole framework: QON_CLASSES applies the macro it is
// given to each class name, and the rest of the header uses it twice, first for the class-entry
// pointers and then for the registration functions. Underscores in a name stand where the PHP name
// has namespace separators, so Cli_Console belongs to Qon\Cli\Console. Order matters because a
// class can be registered only when its parent's entry exists: Di_Access comes before Cli_Console,
// and Dispatcher before Cli_Dispatcher. A new class goes after its parent, and each entry but the
// last needs the trailing backslash that continues the macro.
#define QON_CLASSES(X) \
    X(I18n_Plural_PluralInterface) \
    X(Auth_Social_SocialInterface) \
    X(Mvc_View_Engine_EngineInterface) \
    X(Auth_Driver_DriverInterface) \
    X(Db_DbInterface) \
    X(Log_LoggerInterface) \
    X(Mvc_Route_DataGenerator_DataGeneratorInterface) \
    X(Mvc_Route_Dispatcher_DispatcherInterface) \
    X(Http_Request_RequestInterface) \
    X(Http_Response_HeadersInterface) \
    X(Http_Response_ResponseInterface) \
    X(Mvc_Route_Parser_ParserInterface) \
    X(Mvc_View_ViewInterface) \
    X(Mvc_ModuleInterface) \
    X(Validation_Validator) \
    X(Arr) \
    X(Di_Access) \
    X(Mvc_Model) \
    X(Auth_Social_Adapter) \
    X(Config) \
    X(Auth_Driver) \
    X(Cli_Websocket_Websocket) \
    X(Dispatcher) \
    X(Mvc_View_Engine) \
    X(Config_Ini) \
    X(Image) \
    X(Log_Driver) \
    X(Mvc_Route_DataGenerator_Regex) \
    X(Mvc_Route_Dispatcher_Regex) \
    X(Assets) \
    X(Auth) \
    X(Auth_Driver_Db) \
    X(Auth_Driver_File) \
    X(Auth_Driver_Model_Roles) \
    X(Auth_Driver_Model_Roles_Users) \
    X(Auth_Driver_Model_Users) \
    X(Auth_Driver_Model_Users_Social) \
    X(Auth_Driver_Model_Users_Tokens) \
    X(Auth_Social) \
    X(Auth_Social_Facebook) \
    X(Auth_Social_Google) \
    X(Auth_Social_Twitter) \
    X(Cli_Console) \
    X(Cli_Dispatcher) \
    X(Cli_Router) \
    X(Cli_Task) \
    X(Cli_Websocket_Client) \
    X(Cli_Websocket_Server) \
    X(Config_Env) \
    X(Config_Json) \
    X(Cookies) \
    X(Crypt) \
    X(Db) \
    X(Db_Driver_Mongodb) \
    X(Db_Driver_Pdo) \
    X(Di) \
    X(Dump) \
    X(Exception) \
    X(Filter) \
    X(Filter_Css) \
    X(Filter_Js) \
    X(Flash) \
    X(Http_Request) \
    X(Http_Response) \
    X(Http_Response_Headers) \
    X(I18n) \
    X(I18n_Plural_Arabic) \
    X(I18n_Plural_Balkan) \
    X(I18n_Plural_Czech) \
    X(I18n_Plural_French) \
    X(I18n_Plural_None) \
    X(I18n_Plural_One) \
    X(I18n_Plural_Polish) \
    X(I18n_Plural_Romanian) \
    X(I18n_Plural_Two) \
    X(I18n_Plural_Zero) \
    X(Image_Gd) \
    X(Loader) \
    X(Log) \
    X(Log_Driver_File) \
    X(Mvc_App) \
    X(Mvc_Controller) \
    X(Mvc_Dispatcher) \
    X(Mvc_FastRoute) \
    X(Mvc_FastRouter) \
    X(Mvc_Route) \
    X(Mvc_Route_Collector) \
    X(Mvc_Route_DataGenerator_GroupCount) \
    X(Mvc_Route_Dispatcher_GroupCount) \
    X(Mvc_Route_Parser_Std) \
    X(Mvc_Router) \
    X(Mvc_Service) \
    X(Mvc_Url) \
    X(Mvc_View) \
    X(Mvc_View_Engine_Php) \
    X(Mvc_View_Engine_Glenk) \
    X(Mvc_View_Engine_Glenk_Compiler) \
    X(Mvc_View_Engine_Glenk_Parser) \
    X(Pagination) \
    X(Session) \
    X(Tag) \
    X(Text) \
    X(Validation) \
    X(Validation_Validator_Alnum) \
    X(Validation_Validator_Alpha) \
    X(Validation_Validator_Between) \
    X(Validation_Validator_Digit) \
    X(Validation_Validator_Email) \
    X(Validation_Validator_Exists) \
    X(Validation_Validator_File) \
    X(Validation_Validator_In) \
    X(Validation_Validator_Length) \
    X(Validation_Validator_NotIn) \
    X(Validation_Validator_Regex) \
    X(Validation_Validator_Required) \
    X(Validation_Validator_Same) \
    X(Validation_Validator_Unique) \
    X(Validation_Validator_Url) \
    X(Validation_Validator_With) \
    X(Validation_Validator_Without) \
    X(Version)

namespace qon {
namespace ce {
// For Cli_Router this becomes "extern zend_class_entry* Cli_Router;", which other sources reach as
// qon::ce::Cli_Router. It only declares the pointer, so one source file has to define it.
#define QON_DECLARE_CE(name) extern zend_class_entry* name;
// The helper macro is undefined right after use, so it cannot leak into the sources that include
// this header.
QON_CLASSES(QON_DECLARE_CE)
#undef QON_DECLARE_CE
}  // namespace ce
// Token pasting turns Cli_Router into "bool register_Cli_Router();" in namespace qon. This is a
// different function from the static register_class_Qon_Cli_Router of the generated header, which
// returns the class entry.
#define QON_DECLARE_REGISTER(name) bool register_##name();
// Since both expansions read the same list, a class cannot have a declared entry pointer without a
// declared registration function.
QON_CLASSES(QON_DECLARE_REGISTER)
#undef QON_DECLARE_REGISTER
}  // namespace qon
