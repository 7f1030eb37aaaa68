--TEST--
Qon\Mvc\View\Engine\Glenk\Parser: the "?"/":" and "[" stack decides each ":", also across tags
--FILE--
<?php
$p = new Qon\Mvc\View\Engine\Glenk\Parser;
$prop = fn($p, $name) => (new ReflectionProperty($p, $name))->getValue($p);
$env = fn($p) => $prop($p, "env");
foreach ([
    "{{ a ? b : c }}",
    "{{ a ? (b ? c : d) : e }}",
    "{{ a ? [1: x ? y : z] : w }}",
    "{% set x = ['k': v, 'n': [1: 2]] %}",
    "{% set x = ['k': a ? b : c] %}",
] as $tag) {
    echo $p->parse($tag), "  ", json_encode($env($p)), "\n";
}
// A "?" left open: the next ":" of a later tag closes it.
echo $p->text("{{ a ? b }}|{{ c : d }}|{{ e : f }}"), "  ", json_encode($env($p)), "\n";
// A "[" left open makes later ":" pairs until its "]".
echo $p->text("{% set x = [ %}{{ a ? b : c }}{{ 'k': v ] }}{{ 'j': 1 }}"), "  ", json_encode($env($p)), "\n";
$q = new Qon\Mvc\View\Engine\Glenk\Parser;
var_dump($env($q), $prop($q, "filters"));
$f = $prop($q, "functions");
echo json_encode(array_slice($f, 0, 5)), "\n";
var_dump(isset($f["__construct"]));
?>
--EXPECT--
<?php echo $a ? $b : $c ?>  [0]
<?php echo $a ? ($b ? $c : $d) : $e ?>  [0]
<?php echo $a ? [1 => $x ? $y : $z] : $w ?>  [0]
<?php $x = ['k' => $v, 'n' => [1 => 2]]; ?>  [0]
<?php $x = ['k' => $a ? $b : $c]; ?>  [0]
<?php echo $a ? $b ?>|<?php echo $c : $d ?>|<?php echo $e => $f ?>  [0]
<?php $x = [; ?><?php echo $a ? $b : $c ?><?php echo 'k' => $v] ?><?php echo 'j' => 1 ?>  [0]
array(1) {
  [0]=>
  int(0)
}
array(1) {
  ["capitalize"]=>
  string(7) "ucfirst"
}
{"content":"$this->getContent","partial":"$this->partial","load":"$this->load","dump":"$this->dump->vars","version":"Qon\\Version::get"}
bool(false)
