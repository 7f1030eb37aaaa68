--TEST--
Qon\Dump::output: the nine kinds of value in plain and HTML form, names, keys and the entity conversion
--FILE--
<?php
class Show extends Qon\Dump {
    public function out($v, $name = null, $tab = 1) { return $this->output($v, $name, $tab); }
}
$open = fopen("php://memory", "r");
$closed = fopen("php://memory", "r");
fclose($closed);
$kinds = [
    "integer"        => -42,
    "float 1.0"      => 1.0,
    "float 0.1+0.2"  => 0.1 + 0.2,
    "float -INF"     => -INF,
    "numeric blank"  => " 12",
    "numeric exp"    => "-1.5e3 ",
    "hex string"     => "0x1A",
    "null"           => null,
    "true"           => true,
    "false"          => false,
    "markup string"  => "<a href=\"x\">'&amp;'</a>\r\nnext\nl\u{e9}",
    "empty string"   => "",
    "open resource"  => $open,
    "closed resource"=> $closed,
];
$plain = new Show(false, true);
$html = new Show;
foreach ($kinds as $label => $value) {
    echo "$label\n  ", $plain->out($value), "\n  ", $html->out($value), "\n";
}

echo "-- names: only truthy names are written, followed by one blank\n";
foreach ([null, false, 0, "", "0", "n", 5, "a b"] as $name) {
    echo json_encode($name), " => ", $plain->out(1, $name), "\n";
}

echo "-- keys: string keys are converted, integer keys written in decimal\n";
echo $plain->out(["<k>" => 1, -3 => 2, "7" => 3]), "\n";
echo $html->out(["<k>" => 1]), "\n";

echo "-- arrays: empty ones, and the indentation at other levels\n";
echo $plain->out([]), "|\n";
echo $plain->out([], "e", 3), "|\n";
echo $plain->out([[1]], null, 2), "|\n";
?>
--EXPECTF--
integer
  integer (-42)
  <b style='color:blue'>integer</b> (<span style='color:blue'>-42</span>)
float 1.0
  float (1)
  <b style='color:fuchsia'>float</b> (<span style='color:fuchsia'>1</span>)
float 0.1+0.2
  float (0.3)
  <b style='color:fuchsia'>float</b> (<span style='color:fuchsia'>0.3</span>)
float -INF
  float (-INF)
  <b style='color:fuchsia'>float</b> (<span style='color:fuchsia'>-INF</span>)
numeric blank
  numeric string (3) " 12"
  <b style='color:navy'>numeric string</b> (<span style='color:navy'>3</span>) "<span style='color:navy'> 12</span>"
numeric exp
  numeric string (7) "-1.5e3 "
  <b style='color:navy'>numeric string</b> (<span style='color:navy'>7</span>) "<span style='color:navy'>-1.5e3 </span>"
hex string
  string (4) "0x1A"
  <b style='color:teal'>string</b> (<span style='color:teal'>4</span>) "<span style='color:teal'>0x1A</span>"
null
  null
  <b style='color:black'>null</b>
true
  boolean (true)
  <b style='color:green'>boolean</b> (<span style='color:green'>true</span>)
false
  boolean (false)
  <b style='color:green'>boolean</b> (<span style='color:green'>false</span>)
markup string
  string (33) "&lt;a href="x"&gt;'&amp;amp;'&lt;/a&gt;<br />
next<br />
l&eacute;"
  <b style='color:teal'>string</b> (<span style='color:teal'>33</span>) "<span style='color:teal'>&lt;a href="x"&gt;'&amp;amp;'&lt;/a&gt;<br />
next<br />
l&eacute;</span>"
empty string
  string (0) ""
  <b style='color:teal'>string</b> (<span style='color:teal'>0</span>) "<span style='color:teal'></span>"
open resource
  (Resource id #%d)
  (<span style='color:maroon'>Resource id #%d</span>)
closed resource
  (Resource id #%d)
  (<span style='color:maroon'>Resource id #%d</span>)
-- names: only truthy names are written, followed by one blank
null => integer (1)
false => integer (1)
0 => integer (1)
"" => integer (1)
"0" => integer (1)
"n" => n integer (1)
5 => 5 integer (1)
"a b" => a b integer (1)
-- keys: string keys are converted, integer keys written in decimal
array (3) (
  [&lt;k&gt;] => integer (1)
  [-3] => integer (2)
  [7] => integer (3)
)
<b style ='color:red'>array</b> (<span style ='color:red'>1</span>) (
  [<span style='color:red'>&lt;k&gt;</span>] => <b style='color:blue'>integer</b> (<span style='color:blue'>1</span>)
)
-- arrays: empty ones, and the indentation at other levels
array (0) (
)|
e array (0) (
    )|
array (1) (
    [0] => array (1) (
      [0] => integer (1)
    )
  )|
