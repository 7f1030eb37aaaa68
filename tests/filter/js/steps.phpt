--TEST--
Qon\Filter\Js: the protected steps on their own, and a replaced step taking part in sanitize
--FILE--
<?php
class Open extends Qon\Filter\Js
{
    public function load(string $s) { $this->input = $s; $this->inputLength = strlen($s); $this->inputIndex = 0; $this->lookAhead = null; $this->output = ""; }
    public function __call($m, $args) { return $this->$m(...$args); }
    public function state() { return [$this->a, $this->b, $this->inputIndex, $this->output]; }
}
$o = new Open;
$o->load("a\r\t\x00\x01\xC3");
$got = [];
while (($c = $o->get()) !== null) $got[] = $c;
var_dump($got === ["a", "\n", " ", " ", " ", "\xC3"], $o->get());

$o->load("x/* c */y// d\nz/");
var_dump($o->peek(), $o->peek(), $o->next(), $o->next(), $o->next(), $o->next(), $o->next(), $o->next(), $o->next());
$o->load("/* open");
try { $o->next(); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }

$alpha = [];
foreach (["a", "Z", "0", "_", "$", "\\", "\x7F", "\x80", "-", " ", "\n", "", null, "ab"] as $c) $alpha[] = $o->isAlphaNum($c) ? 1 : 0;
echo implode("", $alpha), "\n";

// action(1) writes a, moves b into a and reads the next b; a quote in b
// copies the whole string literal.
$o->load("'q r' s");
$o->get();
(function () { $this->a = "="; $this->b = "'"; })->call($o);
$o->action(1);
var_dump($o->state());
$o->action(7);
var_dump($o->state());

// A replaced get() is used by the whole pass.
class Upper extends Qon\Filter\Js
{
    protected function get() { $c = parent::get(); return $c === "x" ? "y" : $c; }
}
var_dump((new Upper)->sanitize("x = 'x' + x; // x"));
?>
--EXPECT--
bool(true)
NULL
string(1) "x"
string(1) "x"
string(1) "x"
string(1) " "
string(1) "y"
string(1) "
"
string(1) "z"
string(1) "/"
NULL
Unterminated comment.
11111111000000
array(4) {
  [0]=>
  string(1) "'"
  [1]=>
  string(1) " "
  [2]=>
  int(6)
  [3]=>
  string(5) "='q r"
}
array(4) {
  [0]=>
  string(1) "'"
  [1]=>
  string(1) " "
  [2]=>
  int(6)
  [3]=>
  string(5) "='q r"
}
string(9) "
y='y'+y;"
