--TEST--
Qon\Dump: objects in the default and the detailed mode, the lists of listed objects and classes, skipped classes
--FILE--
<?php
class Point { public $x = 1; private $y = 2; public function __construct() {} public function move() {} }
class Base { protected $inherited = "b"; }
class Child extends Base {
    public static $count = 3;
    private static $secret = "s";
    public $dyn;
    public int $typed;
    protected $hidden = 1;
    public function __construct() { $this->dyn = null; }
}
#[AllowDynamicProperties]
class Nothing {}

echo "-- the worked example, both modes, then again through the same dumper\n";
$plain = new Qon\Dump(false, true);
$detailed = new Qon\Dump(true, true);
$p = new Point;
$p2 = new Point;
$p3 = new Point;
echo $plain->one($p), "\n", $detailed->one($p2), "\n", $plain->one($p), "\n", $detailed->one($p3), "\n";
echo (new Qon\Dump(false, true))->one($p), "\n";

echo "-- HTML form of an object with a parent\n";
echo (new Qon\Dump)->one(new Child, "c"), "\n";

echo "-- detailed: every visibility, statics, inherited; typed never initialised is absent by default\n";
echo (new Qon\Dump(false, true))->one(new Child), "\n";
$c = new Child;
$c->typed = 5;
echo (new Qon\Dump(true, true))->one($c), "\n";

echo "-- dynamic properties: shown by default, in detailed mode only for stdClass\n";
$s = new stdClass;
$s->a = 1;
$s->{"<b>"} = 2;
echo (new Qon\Dump(true, true))->one($s), "\n";
$q = new Nothing;
$q->extra = "x";
echo (new Qon\Dump(true, true))->one($q), "\n", (new Qon\Dump(false, true))->one($q), "\n";

echo "-- without properties or methods nothing is recorded\n";
$d = new Qon\Dump(false, true);
echo $d->one(new Nothing), "\n", $d->one(new Nothing), "\n";

echo "-- the method list of a class is written once per dumper; another object of it is still listed\n";
$d = new Qon\Dump(false, true);
$first = new Point;
$d->one($first);
echo $d->one(new Point), "\n";

echo "-- a skipped class keeps its method section; skip compares exact class names\n";
$d = (new Qon\Dump(false, true))->setSkip(["Point"]);
echo $d->one(["in" => new Point, "other" => new Base]), "\n";
$d = (new Qon\Dump(false, true))->setSkip(["point"]);
echo substr_count($d->one(new Point), "[skipped]"), "\n";
$d = (new Qon\Dump(false, true))->setSkip("Point");
echo substr_count($d->one(new Point), "[skipped]"), "\n";
?>
--EXPECT--
-- the worked example, both modes, then again through the same dumper
object Point (
  ->x (public) = integer (1)
  Point methods: (2) (
    ->__construct(); [constructor]
    ->move();
  )
)
object Point (
  ->x (public) = integer (1)
  ->y (private) = integer (2)
  Point methods: (2) (
    ->__construct(); [constructor]
    ->move();
  )
)
object Point (
  [already listed]
  Point methods: (2) (
  [already listed]
)
object Point (
  ->x (public) = integer (1)
  ->y (private) = integer (2)
  Point methods: (2) (
  [already listed]
)
object Point (
  ->x (public) = integer (1)
  Point methods: (2) (
    ->__construct(); [constructor]
    ->move();
  )
)
-- HTML form of an object with a parent
<pre style='background-color:#f9f9f9; font-size:11px; padding:10px; border:1px solid #ccc; text-align:left; color:#333'>c <b style='color:purple'>object</b> Child <b style='color:purple'>extends</b> Base (
  -><span style='color:purple'>dyn</span> (<span style='color:purple'>public</span>) = <b style='color:black'>null</b>
  Child <b style='color:purple'>methods</b>: (<span style='color:purple'>1</span>) (
    -><span style='color:purple'>__construct</span>(); [<b style='color:purple'>constructor</b>]
  )
)</pre>
-- detailed: every visibility, statics, inherited; typed never initialised is absent by default
object Child extends Base (
  ->dyn (public) = null
  Child methods: (1) (
    ->__construct(); [constructor]
  )
)
object Child extends Base (
  ->count (public static) = integer (3)
  ->secret (private static) = string (1) "s"
  ->dyn (public) = null
  ->typed (public) = integer (5)
  ->hidden (protected) = integer (1)
  ->inherited (protected) = string (1) "b"
  Child methods: (1) (
    ->__construct(); [constructor]
  )
)
-- dynamic properties: shown by default, in detailed mode only for stdClass
object stdClass (
  ->a (public) = integer (1)
  ->&lt;b&gt; (public) = integer (2)
  stdClass methods: (0) (
  )
)
object Nothing (
  Nothing methods: (0) (
  )
)
object Nothing (
  ->extra (public) = string (1) "x"
  Nothing methods: (0) (
  )
)
-- without properties or methods nothing is recorded
object Nothing (
  Nothing methods: (0) (
  )
)
object Nothing (
  Nothing methods: (0) (
  )
)
-- the method list of a class is written once per dumper; another object of it is still listed
object Point (
  ->x (public) = integer (1)
  Point methods: (2) (
  [already listed]
)
-- a skipped class keeps its method section; skip compares exact class names
array (2) (
  [in] => object Point (
    [skipped]
    Point methods: (2) (
      ->__construct(); [constructor]
      ->move();
    )
  )
  [other] => object Base (
    Base methods: (0) (
    )
  )
)
0
0
