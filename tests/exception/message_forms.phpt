--TEST--
Qon\Exception receives the finished text where the framework formats its message, and the message array where it gives one: what the "i18n" service is asked, and what the user reads
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
// A translator that returns its input unchanged: a message that reaches it
// as a format is left with its placeholders.
class Echoing {
    public function translate($text, $args = null) {
        echo "  translate(", json_encode($text, JSON_UNESCAPED_SLASHES), ", ", json_encode($args, JSON_UNESCAPED_SLASHES), ")\n";
        return $text;
    }
}
$di = new Qon\Di();
$di->set("i18n", new Echoing());
$di->set("db", new Qon\Db("sqlite::memory:"));
$cases = [
    "validator" => fn() => (new Qon\Validation(["a" => "1"]))->rule("a", "phone")->validate(),
    "alias" => fn() => (new class extends Qon\Mvc\Model {})->getRelated("Nothing"),
    "method" => fn() => (new class extends Qon\Mvc\Model {})->frobnicate(),
    "service" => fn() => $di->set("svc", "NoSuchClass"),
    "filter" => fn() => (new Qon\Filter())->sanitize("x", "nosuchfilter"),
    "engine" => fn() => (new Qon\Mvc\View)->setEngines([".tpl" => 42])->getEngines(),
    "view" => fn() => (new Qon\Mvc\View)->setViewsDir("/no-such-views/")->render("page"),
    "glenk" => fn() => (new Qon\Mvc\View\Engine\Glenk\Parser)->text("a\n{{ b"),
    // message arrays stay arrays
    "config" => fn() => new Qon\Config("/nonexistent/app.php"),
    "route" => function () { $r = new Qon\Mvc\Router; $r->addRoute("one", "/one"); $r->handle("GET", "/nowhere"); },
    "instantiable" => fn() => $di->build("Qon\\Mvc\\View\\Engine"),
];
foreach ($cases as $label => $case) {
    echo "$label\n";
    try { $case(); echo "  no exception\n"; }
    catch (Qon\Exception $e) { echo "  ", $e->getMessage(), "\n"; }
    catch (Throwable $e) { echo "  ", get_class($e), ": ", $e->getMessage(), "\n"; }
}
?>
--EXPECT--
validator
  translate("Validator phone not found", null)
  Validator phone not found
alias
  translate("Alias 'Nothing' not found", null)
  Alias 'Nothing' not found
method
  translate("The method 'frobnicate' doesn't exist", null)
  The method 'frobnicate' doesn't exist
service
  translate("Service 'NoSuchClass' cannot be resolved", null)
  Service 'NoSuchClass' cannot be resolved
filter
  translate("Filter 'nosuchfilter' is not supported", null)
  Filter 'nosuchfilter' is not supported
engine
  translate("Invalid template engine registration for '.tpl' extension", null)
  Invalid template engine registration for '.tpl' extension
view
  translate("The requested view /no-such-views/page.phtml could not be found", null)
  The requested view /no-such-views/page.phtml could not be found
glenk
  translate("Unclosed echo on the line 2", null)
  Unclosed echo on the line 2
config
  translate("Config file '%s' doesn't exist", ["/nonexistent/app.php"])
  Config file '%s' doesn't exist
route
  translate("Unable to find a route to match the URI: %s", ["/nowhere"])
  Unable to find a route to match the URI: %s
instantiable
  translate("Service '%s' is not instantiable", ["Qon\\Mvc\\View\\Engine"])
  Service '%s' is not instantiable
