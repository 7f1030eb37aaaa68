--TEST--
Qon\Dump: state after creation, constructor forms, style table merging and the accessors
--FILE--
<?php
class Peek extends Qon\Dump {
    public function state() { return [$this->detailed, $this->plain, $this->skip, $this->methods, $this->objects, count($this->styles)]; }
    public function style($t) { return $this->getStyle($t); }
}
class OwnSkip extends Peek { protected $skip = ["Mine"]; protected $styles = ["pre" => "x"]; }

$d = new Peek;
echo json_encode($d->state()), "\n";
echo implode(",", array_keys($d->setStyles())), "\n";

echo "-- constructor forms\n";
$forms = [
    "none"            => [],
    "true, [str]"     => [true, ["str" => "color:orange"]],
    "false, null"     => [false, null],
    "false, true"     => [false, true],
    "true, false"     => [true, false],
    "false, 'styles'" => [false, "styles"],
    "false, 7"        => [false, 7],
];
foreach ($forms as $label => $args) {
    $x = new Peek(...$args);
    [$detailed, $plain, , , , $count] = $x->state();
    printf("%-16s detailed=%s plain=%s styles=%d str=%s line=%s\n", $label, var_export($detailed, true),
        var_export($plain, true), $count, $x->style("str"), $x->style("line"));
}
$x = new Peek(true, ["str" => "color:orange"]);
echo array_search("str", array_keys($x->setStyles(["str" => "color:orange"]))), "\n";
var_dump((new Peek(1))->getDetailed());

echo "-- setStyles merges over the defaults, afresh on every call\n";
$t = $d->setStyles(["extra" => "a", 0 => "b", 5 => "c", "int" => "color:navy"]);
echo count($t), " ", json_encode(array_slice($t, 13, null, true)), " int=", $t["int"], "\n";
echo count($d->setStyles()), " ", $d->style("extra"), " ", $d->style("pre") === $t["pre"] ? "pre kept" : "?", "\n";

echo "-- getStyle: present null entry, missing entry\n";
$d->setStyles(["pre" => null]);
var_dump($d->style("pre"), $d->style("nope"));
echo $d->variable(1), "\n";

echo "-- a subclass default is kept\n";
$o = new OwnSkip(false, null);
echo json_encode($o->state()), "\n";

echo "-- setters store unchanged and chain\n";
$d = new Qon\Dump;
var_dump($d->setPlain("yes") === $d, $d->getPlain(), $d->setSkip("none")->getSkip(), $d->setDetailed(0)->getDetailed());
echo $d->one(true, "flag"), "\n";
$d->setPlain("0");
echo $d->one(true, "flag"), "\n";

echo "-- the container's dump service\n";
$di = new Qon\Di;
$svc = $di->get("dump");
var_dump(get_class($svc), $svc === $di->get("dump"), $svc->getPlain(), $svc->getDetailed());
?>
--EXPECT--
[false,false,["Qon\\Di"],[],[],13]
pre,arr,bool,float,int,null,num,obj,other,res,str,line,lines
-- constructor forms
none             detailed=false plain=false styles=13 str=color:teal line=highlight-block
true, [str]      detailed=true plain=false styles=13 str=color:orange line=highlight-block
false, null      detailed=false plain=false styles=0 str=color:gray line=color:gray
false, true      detailed=false plain=true styles=0 str=color:gray line=color:gray
true, false      detailed=true plain=false styles=0 str=color:gray line=color:gray
false, 'styles'  detailed=false plain=false styles=0 str=color:gray line=color:gray
false, 7         detailed=false plain=false styles=0 str=color:gray line=color:gray
10
bool(true)
-- setStyles merges over the defaults, afresh on every call
16 {"extra":"a","0":"b","1":"c"} int=color:navy
13 color:gray pre kept
-- getStyle: present null entry, missing entry
NULL
string(10) "color:gray"
<pre style=''><b style='color:blue'>integer</b> (<span style='color:blue'>1</span>)</pre>
-- a subclass default is kept
[false,false,["Mine"],[],[],1]
-- setters store unchanged and chain
bool(true)
string(3) "yes"
string(4) "none"
int(0)
flag boolean (true)
<pre style='background-color:#f9f9f9; font-size:11px; padding:10px; border:1px solid #ccc; text-align:left; color:#333'>flag <b style='color:green'>boolean</b> (<span style='color:green'>true</span>)</pre>
-- the container's dump service
string(8) "Qon\Dump"
bool(true)
bool(false)
bool(false)
