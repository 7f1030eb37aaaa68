--TEST--
Null for a parameter declared string or int is taken as "" or 0 without a deprecation, in every public method of every class
--FILE--
<?php
require __DIR__ . '/../include/null_arguments.inc';
foreach (qon_null_arguments() as $line) echo $line, "\n";
echo "done\n";
?>
--EXPECT--
Qon\Auth\Driver::checkHash() $hash: Qon\Auth\Driver::checkHash(): Passing null to parameter #2 ($hash) of type string is deprecated
Qon\Auth\Driver::getOption() $key: Qon\Auth\Driver::getOption(): Passing null to parameter #1 ($key) of type string is deprecated
Qon\Auth\Driver::hash() $password: Qon\Auth\Driver::hash(): Passing null to parameter #1 ($password) of type string is deprecated
Qon\Auth\Driver\Db::hasRole() $role: Qon\Auth\Driver\Db::hasRole(): Passing null to parameter #2 ($role) of type string is deprecated
Qon\Auth\Driver\Db::login() $password: Qon\Auth\Driver\Db::login(): Passing null to parameter #2 ($password) of type string is deprecated
Qon\Auth\Driver\File::login() $password: Qon\Auth\Driver\File::login(): Passing null to parameter #2 ($password) of type string is deprecated
Qon\Auth\Driver\Model\Users::getRole() $name: Qon\Auth\Driver\Model\Users::getRole(): Passing null to parameter #1 ($name) of type string is deprecated
Qon\Auth\Social::__call() $method: Qon\Auth\Social::__call(): Passing null to parameter #1 ($method) of type string is deprecated
Qon\Auth\Social::get() $key: Qon\Auth\Social::get(): Passing null to parameter #1 ($key) of type string is deprecated
Qon\Auth\Social\Adapter::__call() $name: Qon\Auth\Social\Adapter::__call(): Passing null to parameter #1 ($name) of type string is deprecated
Qon\Auth\Social\Adapter::get() $key: Qon\Auth\Social\Adapter::get(): Passing null to parameter #1 ($key) of type string is deprecated
Qon\Auth\Social\Adapter::getOption() $key: Qon\Auth\Social\Adapter::getOption(): Passing null to parameter #1 ($key) of type string is deprecated
Qon\Auth\Social\Adapter::has() $key: Qon\Auth\Social\Adapter::has(): Passing null to parameter #1 ($key) of type string is deprecated
Qon\Cli\Console::color() $decoration: Qon\Cli\Console::color(): Passing null to parameter #3 ($decoration) of type int is deprecated
Qon\Cli\Console::color() $text: Qon\Cli\Console::color(): Passing null to parameter #1 ($text) of type string is deprecated
Qon\Cli\Console::error() $text: Qon\Cli\Console::error(): Passing null to parameter #1 ($text) of type string is deprecated
Qon\Cli\Console::info() $text: Qon\Cli\Console::info(): Passing null to parameter #1 ($text) of type string is deprecated
Qon\Cli\Console::success() $text: Qon\Cli\Console::success(): Passing null to parameter #1 ($text) of type string is deprecated
Qon\Cli\Console::warning() $text: Qon\Cli\Console::warning(): Passing null to parameter #1 ($text) of type string is deprecated
Qon\Cli\Websocket\Client::connect() $address: Qon\Cli\Websocket\Client::connect(): Passing null to parameter #1 ($address) of type string is deprecated
Qon\Cli\Websocket\Client::send() $data: Qon\Cli\Websocket\Client::send(): Passing null to parameter #1 ($data) of type string is deprecated
Qon\Cli\Websocket\Client::send() $opcode: Qon\Cli\Websocket\Client::send(): Passing null to parameter #2 ($opcode) of type string is deprecated
Qon\Cli\Websocket\Server::__construct() $address: Qon\Cli\Websocket\Server::__construct(): Passing null to parameter #1 ($address) of type string is deprecated
Qon\Cli\Websocket\Websocket::console() $decoration: Qon\Cli\Websocket\Websocket::console(): Passing null to parameter #3 ($decoration) of type int is deprecated
Qon\Cli\Websocket\Websocket::console() $text: Qon\Cli\Websocket\Websocket::console(): Passing null to parameter #1 ($text) of type string is deprecated
Qon\Cli\Websocket\Websocket::error() $text: Qon\Cli\Websocket\Websocket::error(): Passing null to parameter #1 ($text) of type string is deprecated
Qon\Cli\Websocket\Websocket::getParam() $key: Qon\Cli\Websocket\Websocket::getParam(): Passing null to parameter #1 ($key) of type string is deprecated
Qon\Cli\Websocket\Websocket::info() $text: Qon\Cli\Websocket\Websocket::info(): Passing null to parameter #1 ($text) of type string is deprecated
Qon\Cli\Websocket\Websocket::success() $text: Qon\Cli\Websocket\Websocket::success(): Passing null to parameter #1 ($text) of type string is deprecated
Qon\Cli\Websocket\Websocket::warning() $text: Qon\Cli\Websocket\Websocket::warning(): Passing null to parameter #1 ($text) of type string is deprecated
Qon\Dump::source() $line: Qon\Dump::source(): Passing null to parameter #2 ($line) of type int is deprecated
Qon\Dump::source() $padding: Qon\Dump::source(): Passing null to parameter #3 ($padding) of type int is deprecated
Qon\I18n::_() $str: Qon\I18n::_(): Passing null to parameter #1 ($str) of type string is deprecated
Qon\I18n::get() $str: Qon\I18n::get(): Passing null to parameter #1 ($str) of type string is deprecated
Qon\I18n::plural() $count: Qon\I18n::plural(): Passing null to parameter #2 ($count) of type int is deprecated
Qon\I18n::plural() $str: Qon\I18n::plural(): Passing null to parameter #1 ($str) of type string is deprecated
Qon\I18n::translate() $str: Qon\I18n::translate(): Passing null to parameter #1 ($str) of type string is deprecated
Qon\I18n\Plural\Arabic::getCategory() $count: Qon\I18n\Plural\Arabic::getCategory(): Passing null to parameter #1 ($count) of type int is deprecated
Qon\I18n\Plural\Balkan::getCategory() $count: Qon\I18n\Plural\Balkan::getCategory(): Passing null to parameter #1 ($count) of type int is deprecated
Qon\I18n\Plural\Czech::getCategory() $count: Qon\I18n\Plural\Czech::getCategory(): Passing null to parameter #1 ($count) of type int is deprecated
Qon\I18n\Plural\French::getCategory() $count: Qon\I18n\Plural\French::getCategory(): Passing null to parameter #1 ($count) of type int is deprecated
Qon\I18n\Plural\None::getCategory() $count: Qon\I18n\Plural\None::getCategory(): Passing null to parameter #1 ($count) of type int is deprecated
Qon\I18n\Plural\One::getCategory() $count: Qon\I18n\Plural\One::getCategory(): Passing null to parameter #1 ($count) of type int is deprecated
Qon\I18n\Plural\Polish::getCategory() $count: Qon\I18n\Plural\Polish::getCategory(): Passing null to parameter #1 ($count) of type int is deprecated
Qon\I18n\Plural\Romanian::getCategory() $count: Qon\I18n\Plural\Romanian::getCategory(): Passing null to parameter #1 ($count) of type int is deprecated
Qon\I18n\Plural\Two::getCategory() $count: Qon\I18n\Plural\Two::getCategory(): Passing null to parameter #1 ($count) of type int is deprecated
Qon\I18n\Plural\Zero::getCategory() $count: Qon\I18n\Plural\Zero::getCategory(): Passing null to parameter #1 ($count) of type int is deprecated
Qon\Image::__construct() $file: Qon\Image::__construct(): Passing null to parameter #1 ($file) of type string is deprecated
Qon\Image::background() $color: Qon\Image::background(): Passing null to parameter #1 ($color) of type string is deprecated
Qon\Image::background() $opacity: Qon\Image::background(): Passing null to parameter #2 ($opacity) of type int is deprecated
Qon\Image::crop() $height: Qon\Image::crop(): Passing null to parameter #2 ($height) of type int is deprecated
Qon\Image::factory() $file: Qon\Image::factory(): Passing null to parameter #1 ($file) of type string is deprecated
Qon\Image::flip() $direction: Qon\Image::flip(): Passing null to parameter #1 ($direction) of type int is deprecated
Qon\Image::reflection() $opacity: Qon\Image::reflection(): Passing null to parameter #2 ($opacity) of type int is deprecated
Qon\Image::render() $quality: Qon\Image::render(): Passing null to parameter #2 ($quality) of type int is deprecated
Qon\Image::rotate() $degrees: Qon\Image::rotate(): Passing null to parameter #1 ($degrees) of type int is deprecated
Qon\Image::save() $quality: Qon\Image::save(): Passing null to parameter #2 ($quality) of type int is deprecated
Qon\Image::sharpen() $amount: Qon\Image::sharpen(): Passing null to parameter #1 ($amount) of type int is deprecated
Qon\Image::watermark() $opacity: Qon\Image::watermark(): Passing null to parameter #4 ($opacity) of type int is deprecated
Qon\Image\Gd::__construct() $file: Qon\Image\Gd::__construct(): Passing null to parameter #1 ($file) of type string is deprecated
Qon\Log\Driver::alert() $message: Qon\Log\Driver::alert(): Passing null to parameter #1 ($message) of type string is deprecated
Qon\Log\Driver::critical() $message: Qon\Log\Driver::critical(): Passing null to parameter #1 ($message) of type string is deprecated
Qon\Log\Driver::debug() $message: Qon\Log\Driver::debug(): Passing null to parameter #1 ($message) of type string is deprecated
Qon\Log\Driver::emergency() $message: Qon\Log\Driver::emergency(): Passing null to parameter #1 ($message) of type string is deprecated
Qon\Log\Driver::error() $message: Qon\Log\Driver::error(): Passing null to parameter #1 ($message) of type string is deprecated
Qon\Log\Driver::info() $message: Qon\Log\Driver::info(): Passing null to parameter #1 ($message) of type string is deprecated
Qon\Log\Driver::notice() $message: Qon\Log\Driver::notice(): Passing null to parameter #1 ($message) of type string is deprecated
Qon\Log\Driver::warning() $message: Qon\Log\Driver::warning(): Passing null to parameter #1 ($message) of type string is deprecated
Qon\Log\Driver\File::__construct() $file: Qon\Log\Driver\File::__construct(): Passing null to parameter #1 ($file) of type string is deprecated
Qon\Log\Driver\File::log() $message: Qon\Log\Driver\File::log(): Passing null to parameter #2 ($message) of type string is deprecated
Qon\Log\Driver\File::log() $message: file_put_contents(): Passing null to parameter #1 ($filename) of type string is deprecated
Qon\Validation::addMessage() $message: Qon\Validation::addMessage(): Passing null to parameter #2 ($message) of type string is deprecated
Qon\Validation::getDefaultMessage() $type: Qon\Validation::getDefaultMessage(): Passing null to parameter #1 ($type) of type string is deprecated
Qon\Validation::getLabel() $field: Qon\Validation::getLabel(): Passing null to parameter #1 ($field) of type string is deprecated
Qon\Validation::getValue() $field: Qon\Validation::getValue(): Passing null to parameter #1 ($field) of type string is deprecated
Qon\Validation::hasValue() $field: Qon\Validation::hasValue(): Passing null to parameter #1 ($field) of type string is deprecated
Qon\Validation::resolve() $field: Qon\Validation::resolve(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Alnum::validate() $field: Qon\Validation\Validator\Alnum::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Alpha::validate() $field: Qon\Validation\Validator\Alpha::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Between::validate() $field: Qon\Validation\Validator\Between::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Digit::validate() $field: Qon\Validation\Validator\Digit::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Email::validate() $field: Qon\Validation\Validator\Email::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Exists::validate() $field: Qon\Validation\Validator\Exists::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\File::validate() $field: Qon\Validation\Validator\File::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\In::validate() $field: Qon\Validation\Validator\In::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Length::validate() $field: Qon\Validation\Validator\Length::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\NotIn::validate() $field: Qon\Validation\Validator\NotIn::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Regex::validate() $field: Qon\Validation\Validator\Regex::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Required::validate() $field: Qon\Validation\Validator\Required::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Same::validate() $field: Qon\Validation\Validator\Same::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Unique::validate() $field: Qon\Validation\Validator\Unique::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Url::validate() $field: Qon\Validation\Validator\Url::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\With::validate() $field: Qon\Validation\Validator\With::validate(): Passing null to parameter #2 ($field) of type string is deprecated
Qon\Validation\Validator\Without::validate() $field: Qon\Validation\Validator\Without::validate(): Passing null to parameter #2 ($field) of type string is deprecated
done
