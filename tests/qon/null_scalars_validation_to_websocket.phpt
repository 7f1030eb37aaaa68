--TEST--
Null for a declared string or int parameter: taken as "" or 0 without a deprecation (translator, plural rules, validation, auth, dump, log, console, WebSocket); strict callers get the TypeError
--INI--
session.use_cookies=0
session.save_path=/tmp
--FILE--
<?php
require __DIR__ . '/../include/child.inc';
error_reporting(E_ALL);
set_error_handler(function ($no, $text) { echo "unexpected: $text\n"; return true; });
ob_start();
$di = new Qon\Di();
$i18n = new Qon\I18n();
$run = new Qon\Validation(['' => 'empty key', 'a' => 'x']);
$auth = new Qon\Auth\Driver\File(['users' => ['ann' => ['password' => 'p', 'roles' => ['', 'login']]]]);
$dump = new class extends Qon\Dump { function style($t) { return $this->getStyle($t); } };
$log = tempnam(sys_get_temp_dir(), 'qonlog');
$logger = new Qon\Log\Driver\File($log);
$ws = (new Qon\Cli\Websocket\Websocket())->setParams(['' => 'empty key']);
$mem = fopen('php://memory', 'r+');
$console = new Qon\Cli\Console($di);
ob_end_clean();

// Each case is called with null for $s (a string) and $n (an int), then
// with "" and 0; both must give the same result.
$cases = [
    '_t' => fn($s, $n) => _t($s),
    'I18n::translate' => fn($s, $n) => $i18n->translate($s, null, null, $s),
    'I18n::_' => fn($s, $n) => $i18n->_($s),
    'I18n::get' => fn($s, $n) => $i18n->get($s),
    'I18n::plural count' => fn($s, $n) => $i18n->plural('x', $n),
    'I18n::plural str' => fn($s, $n) => $i18n->plural($s),
    'Plural\Polish::getCategory' => fn($s, $n) => (new Qon\I18n\Plural\Polish())->getCategory($n),
    'Validation::hasValue' => fn($s, $n) => $run->hasValue($s),
    'Validation::getValue' => fn($s, $n) => $run->getValue($s),
    'Validation::getLabel' => fn($s, $n) => $run->getLabel($s),
    'Validation::getDefaultMessage' => fn($s, $n) => $run->getDefaultMessage($s),
    'Validation::addMessage' => fn($s, $n) => (clone $run)->addMessage($s, $s)->getMessages()->getData(),
    'Validation::rule' => fn($s, $n) => (clone $run)->rule($s, 'required')->getRules(),
    'Validator::validate' => fn($s, $n) => (new Qon\Validation\Validator\Required())->validate(clone $run, $s),
    'File::hasRole' => fn($s, $n) => $auth->hasRole(['roles' => ['']], $s),
    'Driver::getOption' => fn($s, $n) => $auth->getOption($s, 'default'),
    'Driver::checkHash' => fn($s, $n) => $auth->checkHash($s, $s),
    'Dump::getStyle' => fn($s, $n) => $dump->style($s),
    'Dump::source' => fn($s, $n) => $dump->source($s, $n),
    'Log\File::info' => function ($s) use ($logger, $log) {
        file_put_contents($log, '');
        $logger->info($s);
        return preg_replace('/\d/', '', file_get_contents($log));
    },
    'Console::color' => fn($s, $n) => $console->color($s, null, $n),
    'Websocket::getParam' => fn($s, $n) => $ws->getParam($s),
    'Websocket::sendClear' => fn($s, $n) => $ws->sendClear($mem, $s),
];
$calls = 0;
foreach ($cases as $name => $call) {
    $null = var_export($call(null, null), true);
    $empty = var_export($call('', 0), true);
    if ($null !== $empty) echo "$name: $null for null, $empty for the empty value\n";
    $calls++;
}
unlink($log);
echo "$calls calls\n";

// A caller with strict types gets the engine's TypeError, naming the plain type.
[$out] = run_child(<<<'PHP'
declare(strict_types=1);
new Qon\Di();
foreach ([fn() => _t(null), fn() => (new Qon\I18n\Plural\One())->getCategory(null),
          fn() => (new Qon\Validation())->getValue(null), fn() => (new Qon\Cli\Console(new Qon\Di()))->info(null)] as $f) {
    try { $f(); echo "accepted\n"; } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
}
PHP);
echo $out;
?>
--EXPECT--
23 calls
_t(): Argument #1 ($str) must be of type string, null given
Qon\I18n\Plural\One::getCategory(): Argument #1 ($count) must be of type int, null given
Qon\Validation::getValue(): Argument #1 ($field) must be of type string, null given
Qon\Cli\Console::info(): Argument #1 ($text) must be of type string, null given
