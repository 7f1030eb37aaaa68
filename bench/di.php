<?php
// Qon\Di against a plain PHP container doing the same for registered
// services and hooks.
require __DIR__ . "/harness.php";

class PhpDi
{
    protected $data = [];
    protected $hooks = [];
    public function has($key): bool { return array_key_exists($key, $this->data); }
    public function get($key, $parameters = null)
    {
        // Only objects are stored, so a plain lookup answers "is it there".
        return $this->data[$key] ?? ($parameters === null ? null : $this->set($key, $parameters));
    }
    public function set($key, $value)
    {
        if (is_string($value) && class_exists($value)) $value = new $value();
        elseif ($value instanceof Closure) $value = $value();
        if (!is_object($value)) throw new Exception(sprintf("Service '%s' cannot be resolved", $value));
        return $this->data[$key] = $value;
    }
    public function hook($name, $callback, $context = null, $priority = 10)
    {
        if (!is_callable($callback)) return $this;
        if (is_object($context)) $name .= spl_object_hash($context);
        $this->hooks[$name] ??= [0 => []];
        $this->hooks[$name][(int) $priority][] = $callback;
        return $this;
    }
    public function __get($name) { return $this->get($name); }
    public function __call($method, $arguments)
    {
        $name = lcfirst(substr($method, 3));
        return strncmp($method, "get", 3) === 0 ? $this->get($name, $arguments[0] ?? null) : $this->set($name, $arguments[0] ?? null);
    }
    public function applyHook($name, $args = [], $context = null)
    {
        if (is_object($context)) $name .= spl_object_hash($context);
        $this->hooks[$name] ??= [0 => []];
        foreach ($this->hooks[$name] as $bucket) {
            foreach ($bucket as $callable) $callable(...array_values($args ?? []));
        }
        return $this;
    }
}

class Service {}
$service = new Service();
$q = new Qon\Di(); $q->set("service", $service);
$p = new PhpDi(); $p->set("service", $service);
$noop = function ($a) {};
$q->hook("event", $noop); $p->hook("event", $noop);
qon_bench("get registered service", fn() => $q->get("service"), fn() => $p->get("service"));
qon_bench("set object service", fn() => $q->set("other", $service), fn() => $p->set("other", $service));
qon_bench("set class-name service", fn() => $q->set("built", "Service"), fn() => $p->set("built", "Service"), 50000);
qon_bench("property read of a service", fn() => $q->service, fn() => $p->get("service"));
qon_bench("property read, PHP __get", fn() => $q->service, fn() => $p->service);
qon_bench("getService() shortcut", fn() => $q->getService(), fn() => $p->getService());
qon_bench("applyHook, one callable", fn() => $q->applyHook("event", [1]), fn() => $p->applyHook("event", [1]));
foreach ([5, 20, 20] as $priority) { $q->hook("three", $noop, null, $priority); $p->hook("three", $noop, null, $priority); }
qon_bench("applyHook, three callables", fn() => $q->applyHook("three", [1]), fn() => $p->applyHook("three", [1]));
