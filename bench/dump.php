<?php
// Qon\Dump's HTML output against Symfony VarDumper's HtmlDumper (Debian's
// php-symfony-var-dumper) on one nested structure: arrays several levels
// deep, strings with markup, numbers, booleans, nulls and objects.  Both
// dumpers are kept between dumps; Qon\Dump is a fresh one each time, so its
// objects are listed in full every time.  VarDumper needs mbstring: run
// without it, the script runs itself again with it.
require __DIR__ . "/harness.php";
$peer = "/usr/share/php/Symfony/Component/VarDumper/autoload.php";
if (!is_file($peer)) { echo "skip: php-symfony-var-dumper is not installed\n"; exit(0); }
if (!extension_loaded("mbstring")) {
    $p = proc_open(array_merge(qon_bench_php(), ["-d", "extension=mbstring", __FILE__]), [1 => STDOUT, 2 => STDERR], $pipes);
    exit(proc_close($p));
}
require $peer;

class Customer {
    public $id;
    public $name;
    public $email;
    protected $roles = ["user", "editor"];
    private $balance = 12.5;
    public function __construct($id) { $this->id = $id; $this->name = "Customer <$id>"; $this->email = "c$id@example.com"; }
    public function rename($name) { $this->name = $name; }
}
$data = [];
for ($i = 0; $i < 20; $i++) {
    $data["order-$i"] = [
        "id" => $i,
        "total" => $i * 3.75,
        "paid" => $i % 2 === 0,
        "note" => $i % 3 ? null : "<b>rush</b> & \"fragile\"\nsecond line",
        "code" => (string)(1000 + $i),
        "lines" => [["sku" => "A-$i", "qty" => 2, "price" => 9.99], ["sku" => "B-$i", "qty" => 1, "price" => 24.5]],
        "customer" => new Customer($i),
    ];
}

$cloner = new Symfony\Component\VarDumper\Cloner\VarCloner();
$html = new Symfony\Component\VarDumper\Dumper\HtmlDumper();
$html->dump($cloner->cloneVar($data), true);  // writes its script and style header once
qon_bench("dump: nested structure, HTML (php: VarDumper)", fn() => (new Qon\Dump)->variable($data, "data"),
    fn() => $html->dump($cloner->cloneVar($data), true), 200, 7);
