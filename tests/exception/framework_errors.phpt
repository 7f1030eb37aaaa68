--TEST--
Framework errors: built through Qon\Exception's constructor (translated) once a container exists, plain text before
--FILE--
<?php
function attempt(callable $f) {
    try { $f(); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
// No container yet: the framework's own message is kept.
attempt(fn() => new Qon\Config("/nonexistent/app.php"));
attempt(fn() => (new Qon\Filter())->sanitize("x", "nosuchfilter"));
attempt(fn() => new Qon\Exception("constructed by hand"));

class Translator {
    public function translate($format, $args) {
        echo "translate(", var_export($format, true), ", ", json_encode($args), ")\n";
        return "[" . (is_array($args) ? vsprintf($format, $args) : $format) . "]";
    }
}
$di = new Qon\Di();
$di->set("i18n", new Translator());
attempt(fn() => new Qon\Config("/nonexistent/app.php"));
attempt(fn() => (new Qon\Filter())->sanitize("x", "nosuchfilter"));
attempt(fn() => new Qon\Config\Json("{broken"));
attempt(fn() => (new Qon\Crypt("k"))->decrypt("bm90IGEgcGF5bG9hZA=="));
?>
--EXPECT--
Qon\Exception: Config file '/nonexistent/app.php' doesn't exist
Qon\Exception: Filter 'nosuchfilter' is not supported
RuntimeException: Trying to call method has on a non-object
translate('Config file \'%s\' doesn\'t exist', ["\/nonexistent\/app.php"])
Qon\Exception: [Config file '/nonexistent/app.php' doesn't exist]
translate('Filter \'nosuchfilter\' is not supported', null)
Qon\Exception: [Filter 'nosuchfilter' is not supported]
translate('The configuration is not valid JSON: %s', ["Syntax error"])
Qon\Exception: [The configuration is not valid JSON: Syntax error]
translate('Invalid data passed to encrypter.', null)
Qon\Exception: [Invalid data passed to encrypter.]
