--TEST--
Qon\Mvc\Route\DataGenerator\Regex: duplicate and shadowed routes, duplicate placeholders, capturing groups in placeholder expressions, malformed route data
--FILE--
<?php
$g = new Qon\Mvc\Route\DataGenerator\GroupCount;
$try = function (string $label, ...$args) use ($g) {
    try {
        $g->addRoute(...$args);
        echo "$label: added\n";
    } catch (Throwable $e) {
        echo "$label: ", get_class($e), " ", $e->getMessage(), " (", $e->getCode(), ")\n";
    }
};
$try("static", "GET", ["/a"], null);
$try("same static, null handler before", "GET", ["/a"], "x");
$try("same static, other method", "POST", ["/a"], "x");
$try("variable", "GET", ["/u/", ["id", "\d+"]], "u");
$try("same expression, other name", "GET", ["/u/", ["n", "\d+"]], "u2");
$try("shadowed static", "GET", ["/u/12"], "s");
$try("static the variable route misses", "GET", ["/u/x"], "s");
$try("static under another method", "PUT", ["/u/12"], "s");
$try("placeholder twice", "GET", ["/", ["a", "x"], "/", ["a", "y"]], null);
$try("invalid expression", "GET", ["/bad/", ["a", "(?"]], null);
$try("variable after static", "GET", ["/", ["any", ".+"]], "any");
$try("shadow check meets it", "GET", ["/bad/x"], null);
echo json_encode($g->getData()[0]), "\n";

echo "-- capturing groups\n";
$expressions = ["(\d+)", "a|(b)", "(?<year>\d{4})", "(?P<y>\d)", "(?'q'x)", "(?:\d+)", "(?=a)a", "(?<=/)x", "(?<!x)y",
                "\(\d\)", "[(]x[)]", "[]()]", "[^]()]+", "[[:alpha:](]", "\Q(x)\E", "(?#(not a group))x", "(*SKIP)(*F)|x",
                "(?i)abc", "(?|a|b)", "\\\\(x)"];
foreach ($expressions as $i => $expression) {
    $try(str_pad($expression, 20), "GET", ["/cap$i/", ["p", $expression]], null);
}

echo "-- malformed route data\n";
set_error_handler(function ($no, $message) { echo "  notice: $message\n"; return true; });
$try("scalar", "GET", 5, null);
$try("part without elements", "GET", ["/m/", []], null);
$try("not iterable object", "GET", new ArrayObject(["/x", ["a", "b"]]), null);
?>
--EXPECTF--
static: added
same static, null handler before: Qon\Exception Cannot register two routes matching '/a' for method 'GET' (0)
same static, other method: added
variable: added
same expression, other name: Qon\Exception Cannot register two routes matching '/u/(\d+)' for method 'GET' (0)
shadowed static: Qon\Exception Static route '/u/12' is shadowed by previously defined variable route '/u/(\d+)' for method 'GET' (0)
static the variable route misses: added
static under another method: added
placeholder twice: Qon\Exception Cannot use the same placeholder 'a' twice (0)
invalid expression: added
variable after static: added

Warning: Qon\Mvc\FastRoute::matches(): Compilation failed: missing closing parenthesis at offset 11 in %s on line %d
shadow check meets it: Qon\Exception Static route '/bad/x' is shadowed by previously defined variable route '/(.+)' for method 'GET' (0)
{"GET":{"\/a":null,"\/u\/x":"s"},"POST":{"\/a":"x"},"PUT":{"\/u\/12":"s"}}
-- capturing groups
(\d+)               : Qon\Exception Regex "(\d+)" for parameter "p" contains a capturing group (0)
a|(b)               : Qon\Exception Regex "a|(b)" for parameter "p" contains a capturing group (0)
(?<year>\d{4})      : Qon\Exception Regex "(?<year>\d{4})" for parameter "p" contains a capturing group (0)
(?P<y>\d)           : Qon\Exception Regex "(?P<y>\d)" for parameter "p" contains a capturing group (0)
(?'q'x)             : Qon\Exception Regex "(?'q'x)" for parameter "p" contains a capturing group (0)
(?:\d+)             : added
(?=a)a              : added
(?<=/)x             : added
(?<!x)y             : added
\(\d\)              : added
[(]x[)]             : added
[]()]               : added
[^]()]+             : added
[[:alpha:](]        : added
\Q(x)\E             : added
(?#(not a group))x  : added
(*SKIP)(*F)|x       : added
(?i)abc             : added
(?|a|b)             : added
\\(x)               : Qon\Exception Regex "\\(x)" for parameter "p" contains a capturing group (0)
-- malformed route data
  notice: Cannot use a scalar value as an array
scalar: Exception The argument is not initialized or iterable() (0)
  notice: Undefined index: 0
  notice: Undefined index: 1
part without elements: added
not iterable object: Exception The argument is not initialized or iterable() (0)
