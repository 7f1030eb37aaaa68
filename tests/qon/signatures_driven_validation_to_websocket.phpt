--TEST--
Signatures: overrides declared as an application writes them receive the declared types from the framework's own calls (validation run, translator, auth driver, image hooks, dump, logger, console, WebSocket)
--INI--
session.use_cookies=0
session.save_path=/tmp
--SKIPIF--
<?php if (!function_exists('imagecreatetruecolor')) die('skip gd missing');
--FILE--
<?php
error_reporting(E_ALL);
set_error_handler(function ($no, $text) { echo "error: $text\n"; return true; });
function seen(string $what, array $args) { echo $what, json_encode($args), "\n"; }
ob_start();
$di = new Qon\Di();

class Run extends Qon\Validation {
    public function resolve(string $alias, string $field, array $options = []) { seen('resolve', func_get_args()); return parent::resolve($alias, $field, $options); }
    public function rule(string $field, $validators, $options = null) { return parent::rule($field, $validators, $options); }
    public function hasValue(string $field) { seen('hasValue', [$field]); return parent::hasValue($field); }
    public function getValue(string $field, bool $filtered = true) { seen('getValue', func_get_args()); return parent::getValue($field, $filtered); }
    public function getLabel(string $field) { seen('getLabel', [$field]); return parent::getLabel($field); }
    public function getDefaultMessage(string $type) { return parent::getDefaultMessage($type); }
    public function addMessage(string $field, string $message) { seen('addMessage', [$field, $message]); return parent::addMessage($field, $message); }
}
$run = new Run([0 => '', 'a' => 'x']);
// An integer field name, a null message and a null label option.
$run->rules([0 => 'required', 'a' => ['same' => ['other' => 0], 'length' => ['min' => 5, 'message' => null, 'label' => null]]]);
var_dump($run->validate());

class Translator extends Qon\I18n {
    public function get(string $str, $form = null, ?string $lang = null): string { seen('get', func_get_args()); return parent::get($str, $form, $lang); }
    public function plural(string $str, int $count = 0, ?string $lang = ""): string { seen('plural', func_get_args()); return parent::plural($str, $count, $lang); }
    public function translate(string $str, ?array $values = [], $context = null, ?string $lang = ""): string { return parent::translate($str, $values, $context, $lang); }
    protected function pluralRules(string $code) { seen('pluralRules', [$code]); return parent::pluralRules($code); }
}
new Translator();
var_dump(_t(null, null, 2.7), _t('x', [], null));

class Users extends Qon\Auth\Driver\File {
    public function hasRole($user, string $role = "login"): bool { seen('hasRole', [$role]); return parent::hasRole($user, $role); }
    public function getOption(string $key, $defaultValue = null) { return parent::getOption($key, $defaultValue); }
    public function hash(string $password) { return parent::hash($password); }
}
$auth = new Users(['users' => ['ann' => ['password' => 'x', 'roles' => ['login']]], 'session_roles' => '']);
var_dump($auth->login('ann', '', false, true), $auth->loggedIn('login'), $auth->loggedIn(null));

class Picture extends Qon\Image\Gd {
    protected function doCrop(int $width, int $height, int $offsetX, int $offsetY) { seen('doCrop', func_get_args()); parent::doCrop($width, $height, $offsetX, $offsetY); }
    protected function doBackground(int $r, int $g, int $b, int $opacity) { seen('doBackground', func_get_args()); parent::doBackground($r, $g, $b, $opacity); }
    protected function doRender(string $type, $quality): string { seen('doRender', [$type, $quality]); return parent::doRender($type, $quality); }
}
$file = tempnam(sys_get_temp_dir(), 'qonimg') . '.png';
imagepng(imagecreatetruecolor(40, 30), $file);
$image = new Picture($file);
$image->crop(10, 10)->background('#0a0b0c');
var_dump(strlen($image->render()) > 0);
unlink($file);

class Dumper extends Qon\Dump {
    protected function getStyle(string $type) { return parent::getStyle($type); }
    protected function output($variable, $name = null, $tab = 1): string { seen('output', [$name, $tab]); return parent::output($variable, $name, $tab); }
}
(new Dumper(false, true))->one([1], null);

class Echoing extends Qon\Log\Driver {
    public function log($level, string $message, array $context = []): void { seen('log', func_get_args()); }
}
(new Echoing())->info(null);

class Colours extends Qon\Cli\Console {
    public function color(string $text, ?int $color = null, int $decoration = 0, ?int $bgColor = null) { seen('color', func_get_args()); return $text; }
}
(new Colours($di))->error(null);

class Peer extends Qon\Cli\Websocket\Websocket {
    public function console(string $text, ?int $color = null, int $decoration = 0, ?int $bgColor = null, bool $exit = false) { seen('console', func_get_args()); return $this; }
    protected function encode(string $data, string $opcode = "text", bool $masked = true, bool $fin = true) { seen('encode', func_get_args()); return parent::encode($data, $opcode, $masked, $fin); }
}
$peer = new Peer();
$peer->warning(null);
var_dump($peer->sendData(fopen('php://memory', 'r+'), '', 'ping'));
echo ob_get_clean();
?>
--EXPECT--
resolve["required","0",[]]
resolve["same","a",{"other":0}]
resolve["length","a",{"min":5,"message":null,"label":null}]
getValue["0"]
getLabel["0"]
addMessage["0","Field 0 is required"]
getValue["a"]
hasValue["0"]
getValue["0"]
getLabel["a"]
getLabel["0"]
addMessage["a","Field a and 0 must match"]
getValue["a"]
addMessage["a","Field  must be at least 5 characters long"]
bool(false)
plural["",2,"en-gb"]
pluralRules["en"]
get["","other","en-gb"]
get["x",null,"en-gb"]
string(0) ""
string(1) "x"
hasRole["login"]
bool(true)
bool(true)
bool(true)
doCrop[10,10,15,10]
doBackground[10,11,12,100]
doRender["",100]
bool(true)
output["",1]
output["",2]
log["info","",[]]
color["",31]
console["",33]
encode["","ping",false,true]
bool(true)
