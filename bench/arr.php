<?php
// Qon\Arr against a plain PHP class doing the same.
require __DIR__ . "/harness.php";

class PhpArr
{
    protected $data = [];
    public function __construct(array $data = []) { $this->data = $data; }
    public function has($key): bool { return array_key_exists($key, $this->data); }
    public function get($key, $default = null) { return array_key_exists($key, $this->data) ? $this->data[$key] : $default; }
    public function set($key, $value) { $this->data[$key] = $value; return $this; }
    public function getData() { return $this->data; }
    public function getPath($path, $default = null, $delimiter = ".")
    {
        $data = $this->getData();
        if (array_key_exists($path, $data)) return $data[$path];
        $segments = explode($delimiter, rtrim(ltrim($path, "{" . $delimiter . "} "), "{" . $delimiter . "} *"));
        while ($segments) {
            $key = array_shift($segments);
            if ($key !== "" && strspn($key, "0123456789") === strlen($key)) $key = (int) $key;
            if (!is_array($data) || !array_key_exists($key, $data)) return $default;
            if (!$segments) return $data[$key];
            $data = $data[$key];
            if (!is_array($data)) return $default;
        }
        return $default;
    }
}

// The same with array syntax, as a PHP class offers it.
class PhpArrAccess extends PhpArr implements ArrayAccess
{
    public function offsetExists($offset): bool { return $this->has($offset ?? ""); }
    public function offsetGet($offset): mixed { return $this->get($offset ?? ""); }
    public function offsetSet($offset, $value): void { $this->set($offset ?? "", $value); }
    public function offsetUnset($offset): void { unset($this->data[$offset ?? ""]); }
}

$data = ["name" => "qon", "db" => ["host" => "localhost", "ports" => [5432, 3306]]];
$q = new Qon\Arr($data);
$p = new PhpArr($data);
qon_bench("get", fn() => $q->get("name"), fn() => $p->get("name"));
qon_bench("set", fn() => $q->set("k", 1), fn() => $p->set("k", 1));
qon_bench("has", fn() => $q->has("name"), fn() => $p->has("name"));
qon_bench("getPath db.ports.1", fn() => $q->getPath("db.ports.1"), fn() => $p->getPath("db.ports.1"));
qon_bench("array syntax read", fn() => $q["name"], fn() => $p->get("name"));
$a = new PhpArrAccess($data);
qon_bench("array syntax read, PHP ArrayAccess", fn() => $q["name"], fn() => $a["name"]);
qon_bench("array syntax write, PHP ArrayAccess", function () use ($q) { $q["k"] = 1; }, function () use ($a) { $a["k"] = 1; });
