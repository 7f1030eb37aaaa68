--TEST--
Qon\Cli\Console: SGR sequences of every colour and decoration, the shortcuts, and qon.cli_colors
--FILE--
<?php
use Qon\Cli\Console;
$c = new Console(new Qon\Di);
$show = fn($s) => str_replace("\e", "ESC", $s);

echo "== every constant, as colour, decoration and background\n";
foreach ((new ReflectionClass(Console::class))->getConstants() as $name => $value) {
    $slot = str_starts_with($name, "BG_") ? "bg" : (in_array($value, [0, 1, 4, 7]) ? "decoration" : "color");
    $out = match ($slot) {
        "bg" => $c->color("t", null, 0, $value),
        "decoration" => $c->color("t", null, $value),
        "color" => $c->color("t", $value),
    };
    printf("%-13s %3d %-10s %s\n", $name, $value, $slot, $show($out));
}

echo "== combinations\n";
foreach ([
    ["t"], ["t", 32], ["t", 31, 1, 107], ["t", null, 4], ["t", 0, 0, 44], ["t", 0], ["t", -1],
    ["t", 36, 7, null], ["t", null, 0, null], ["", 33], ["a\e[0mb", 34, 4, 41], ["t", PHP_INT_MIN, -3, PHP_INT_MAX],
] as $args) {
    echo json_encode($args), " ", $show($c->color(...$args)), "\n";
}
echo $show($c->info("i")), " ", $show($c->success("s")), " ", $show($c->warning("w")), " ", $show($c->error("e")), "\n";

echo "== shortcuts call color() by name with two arguments\n";
class Loud extends Console {
    public function color(string $text, ?int $color = null, int $decoration = 0, ?int $bgColor = null) {
        return func_num_args() . ":" . strtoupper($text) . ":" . var_export($color, true);
    }
}
$l = new Loud(new Qon\Di);
echo $l->info("i"), " ", $l->success("s"), " ", $l->warning("w"), " ", $l->error("e"), "\n";

echo "== the setting is read at every call\n";
ini_set("qon.cli_colors", "0");
var_dump($c->color("plain", 31, 1, 107), $c->info("plain"));
ini_set("qon.cli_colors", "1");
echo $show($c->info("again")), "\n";

echo "== argument types\n";
foreach ([fn() => $c->color(), fn() => $c->color("t", "red"), fn() => $c->info([])] as $f) {
    try { $f(); } catch (Error $e) { echo get_class($e), "\n"; }
}
?>
--EXPECT--
== every constant, as colour, decoration and background
NORMAL          0 decoration ESC[0mtESC[0m
BOLD_BRIGHT     1 decoration ESC[1mtESC[0m
UNDERLINE       4 decoration ESC[4mtESC[0m
INVERSE         7 decoration ESC[7mtESC[0m
BLACK          30 color      ESC[0;30mtESC[0m
RED            31 color      ESC[0;31mtESC[0m
GREEN          32 color      ESC[0;32mtESC[0m
YELLOW         33 color      ESC[0;33mtESC[0m
BLUE           34 color      ESC[0;34mtESC[0m
MAGENTA        35 color      ESC[0;35mtESC[0m
CYAN           36 color      ESC[0;36mtESC[0m
LIGHTGRAY      37 color      ESC[0;37mtESC[0m
WHITE          97 color      ESC[0;97mtESC[0m
BG_BLACK       40 bg         ESC[0mESC[40mtESC[0m
BG_RED         41 bg         ESC[0mESC[41mtESC[0m
BG_GREEN       42 bg         ESC[0mESC[42mtESC[0m
BG_YELLOW      43 bg         ESC[0mESC[43mtESC[0m
BG_BLUE        44 bg         ESC[0mESC[44mtESC[0m
BG_MAGENTA     45 bg         ESC[0mESC[45mtESC[0m
BG_CYAN        46 bg         ESC[0mESC[46mtESC[0m
BG_LIGHTGRAY   47 bg         ESC[0mESC[47mtESC[0m
BG_WHITE      107 bg         ESC[0mESC[107mtESC[0m
== combinations
["t"] ESC[0mtESC[0m
["t",32] ESC[0;32mtESC[0m
["t",31,1,107] ESC[1;31mESC[107mtESC[0m
["t",null,4] ESC[4mtESC[0m
["t",0,0,44] ESC[0mESC[44mtESC[0m
["t",0] ESC[0mtESC[0m
["t",-1] ESC[0;-1mtESC[0m
["t",36,7,null] ESC[7;36mtESC[0m
["t",null,0,null] ESC[0mtESC[0m
["",33] ESC[0;33mESC[0m
["a\u001b[0mb",34,4,41] ESC[4;34mESC[41maESC[0mbESC[0m
["t",-9223372036854775808,-3,9223372036854775807] ESC[-3;-9223372036854775808mESC[9223372036854775807mtESC[0m
ESC[0;36miESC[0m ESC[0;32msESC[0m ESC[0;33mwESC[0m ESC[0;31meESC[0m
== shortcuts call color() by name with two arguments
2:I:36 2:S:32 2:W:33 2:E:31
== the setting is read at every call
string(5) "plain"
string(5) "plain"
ESC[0;36magainESC[0m
== argument types
ArgumentCountError
TypeError
TypeError
