--TEST--
Qon\Mvc\Route\Parser\Std::parse: route variants of literal text, placeholders and trailing optional segments; malformed patterns
--FILE--
<?php
$p = new Qon\Mvc\Route\Parser\Std;
var_dump($p instanceof Qon\Mvc\Route\Parser\ParserInterface, strlen(Qon\Mvc\Route\Parser\Std::VARIABLE_REGEX),
         Qon\Mvc\Route\Parser\Std::DEFAULT_DISPATCH_REGEX);
$q = fn($s) => is_string($s) ? '"' . addcslashes($s, "\t\"") . '"' : var_export($s, true);
$show = fn($v) => implode(" ", array_map(fn($x) => is_array($x) ? "{" . implode("=", $x) . "}" : $q($x), $v));
$patterns = ["", "/", "/user/{id:\d+}[/{name}]", "[/a]", "/a[/b[/c]]", "{id:[0-9]+}", "{ id : \d+ }",
             "{year:\d{4}}", "{id:}", "{1a}", "{}", "/a]b", "/a[b]c]", "{a}{b}", "/x/{a:{b}", "/{a:x{1,2}y}/z",
             "/{a-b_c}", "{a\t:\t[a-z]{2}\t}", "/{id}/{id}", "/é/{x}", 42];
foreach ($patterns as $pattern) {
    echo str_pad($q($pattern), 26), "=> ",
         implode(" | ", array_map($show, $p->parse($pattern))), "\n";
}
echo "-- errors\n";
foreach (["/a[]", "/a[[/b]]", "/a[]]", "/a[/b", "/a]", "/a[/b]/c", "/a[/b][/c]", "/a[/{x:[0-9]+}", "[]"] as $pattern) {
    try {
        $p->parse($pattern);
        echo "$pattern: accepted\n";
    } catch (Qon\Exception $e) {
        echo "$pattern: ", $e->getMessage(), " (", $e->getCode(), ")\n";
    }
}
try { $p->parse(); } catch (ArgumentCountError $e) { echo get_class($e), "\n"; }

// The constants are the parser's own: a subclass that redeclares them parses
// the same way.
class Loose extends Qon\Mvc\Route\Parser\Std {
    const VARIABLE_REGEX = "x";
    const DEFAULT_DISPATCH_REGEX = ".*";
}
echo $show((new Loose)->parse("/{a}")[0]), "\n";
// A pattern that is a long run of braces is split in one pass.
var_dump(count($p->parse(str_repeat("{a:", 20000) . "/x[/y]")));
?>
--EXPECT--
bool(true)
int(81)
string(5) "[^/]+"
""                        => ""
"/"                       => "/"
"/user/{id:\d+}[/{name}]" => "/user/" {id=\d+} | "/user/" {id=\d+} "/" {name=[^/]+}
"[/a]"                    => "" | "/a"
"/a[/b[/c]]"              => "/a" | "/a/b" | "/a/b/c"
"{id:[0-9]+}"             => {id=[0-9]+}
"{ id : \d+ }"            => {id=\d+}
"{year:\d{4}}"            => {year=\d{4}}
"{id:}"                   => {id=}
"{1a}"                    => "{1a}"
"{}"                      => "{}"
"/a]b"                    => "/a]b"
"/a[b]c]"                 => "/a" | "/ab]c"
"{a}{b}"                  => {a=[^/]+} {b=[^/]+}
"/x/{a:{b}"               => "/x/{a:" {b=[^/]+}
"/{a:x{1,2}y}/z"          => "/" {a=x{1,2}y} "/z"
"/{a-b_c}"                => "/" {a-b_c=[^/]+}
"{a\t:\t[a-z]{2}\t}"      => {a=[a-z]{2}}
"/{id}/{id}"              => "/" {id=[^/]+} "/" {id=[^/]+}
"/é/{x}"                 => "/é/" {x=[^/]+}
42                        => "42"
-- errors
/a[]: Empty optional part (0)
/a[[/b]]: Empty optional part (0)
/a[]]: Number of opening '[' and closing ']' does not match (0)
/a[/b: Number of opening '[' and closing ']' does not match (0)
/a]: Number of opening '[' and closing ']' does not match (0)
/a[/b]/c: Optional segments can only occur at the end of a route (0)
/a[/b][/c]: Optional segments can only occur at the end of a route (0)
/a[/{x:[0-9]+}: Number of opening '[' and closing ']' does not match (0)
[]: Empty optional part (0)
ArgumentCountError
"/" {a=[^/]+}
int(2)
