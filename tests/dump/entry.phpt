--TEST--
Qon\Dump: one, variable, vars and all, and subclasses overriding getStyle, output, one and vars
--FILE--
<?php
$plain = new Qon\Dump(false, true);
$html = new Qon\Dump;
echo "-- variable: plain is the renderer's text, HTML wraps it\n";
echo $plain->variable([1], "v"), "|\n", $html->variable("x"), "|\n", $plain->one(1), "|", $plain->one(1, null), "\n";
echo "-- vars and all\n";
var_dump($plain->vars(), $plain->all());
echo $plain->vars(1, "a"), "\n", $plain->all(null, [2]), "\n";

echo "-- the wrapper is filled in one pass: placeholders inside the values stay\n";
$odd = new Qon\Dump(false, ["pre" => ":output"]);
echo $odd->variable(":style"), "\n";

echo "-- getStyle overridden: every template asks it, in plain mode too\n";
class Loud extends Qon\Dump {
    public $asked = [];
    protected function getStyle($type) { $this->asked[] = $type; return "S-$type"; }
}
$l = new Loud;
echo $l->one(["k" => 1.5, "n" => "7", "o" => new ArrayObject([])]), "\n";
$l = new Loud(false, true);
$l->one([1, "s", null, true]);
echo implode(",", $l->asked), "\n";

echo "-- output overridden: used for every nested value, with an empty name and the next level\n";
class Tagged extends Qon\Dump {
    protected function output($variable, $name = null, $tab = 1): string {
        return "<" . json_encode([$name, $tab]) . ">" . parent::output($variable, $name, $tab);
    }
}
echo (new Tagged(false, true))->one(["a" => [true], "o" => (object)["p" => 1]], "top"), "\n";

echo "-- one and vars overridden\n";
class Names extends Qon\Dump {
    public function one($variable, ?string $name = null) { return "[$name]"; }
}
class Counting extends Qon\Dump {
    public function vars() { return func_num_args() . ":" . json_encode(func_get_args()); }
}
echo (new Names)->vars(1, 2, 3), " ", (new Counting)->all(1, "x", null), "\n";
?>
--EXPECTF--
-- variable: plain is the renderer's text, HTML wraps it
v array (1) (
  [0] => integer (1)
)|
<pre style='background-color:#f9f9f9; font-size:11px; padding:10px; border:1px solid #ccc; text-align:left; color:#333'><b style='color:teal'>string</b> (<span style='color:teal'>1</span>) "<span style='color:teal'>x</span>"</pre>|
integer (1)|integer (1)
-- vars and all
string(0) ""
string(0) ""
var 0 integer (1)var 1 string (1) "a"
var 0 nullvar 1 array (1) (
  [0] => integer (2)
)
-- the wrapper is filled in one pass: placeholders inside the values stay
<pre style=':output'><b style='color:teal'>string</b> (<span style='color:teal'>6</span>) "<span style='color:teal'>:style</span>"</pre>
-- getStyle overridden: every template asks it, in plain mode too
<pre style='S-pre'><b style ='S-arr'>array</b> (<span style ='S-arr'>3</span>) (
  [<span style='S-arr'>k</span>] => <b style='S-float'>float</b> (<span style='S-float'>1.5</span>)
  [<span style='S-arr'>n</span>] => <b style='S-num'>numeric string</b> (<span style='S-num'>1</span>) "<span style='S-num'>7</span>"
  [<span style='S-arr'>o</span>] => <b style='S-obj'>object</b> ArrayObject (
    ArrayObject <b style='S-obj'>methods</b>: (<span style='S-obj'>%d</span>) (
%a
  )
)</pre>
pre,arr,arr,int,arr,str,arr,null,arr,bool
-- output overridden: used for every nested value, with an empty name and the next level
<["top",1]>top array (2) (
  [a] => <["",2]>array (1) (
    [0] => <["",3]>boolean (true)
  )
  [o] => <["",2]>object stdClass (
    ->p (public) = <["",3]>integer (1)
    stdClass methods: (0) (
    )
  )
)
-- one and vars overridden
[var 0][var 1][var 2] 3:[1,"x",null]
