<?php
// Qon\Di\Access against a plain PHP class doing the same: the first read of
// a service as a property asks the container and keeps the service on the
// object; later reads find the property.
require __DIR__ . "/harness.php";

#[AllowDynamicProperties]
class PhpAccess
{
    protected $di;
    public function __get($property)
    {
        if (!$this->di instanceof Qon\Di) $this->di = Qon\Di::fetch();
        if ($property === "di") return $this->di;
        return $this->$property = $this->di->get($property);
    }
}

class Service {}
class Controller extends Qon\Di\Access {}
$di = new Qon\Di();
$di->set("service", new Service());
$q = new Controller();
$p = new PhpAccess();
$q->service; $p->service;
qon_bench("first property read", fn() => (new Controller())->service, fn() => (new PhpAccess())->service);
qon_bench("kept property read", fn() => $q->service, fn() => $p->service);
qon_bench("property read of di", fn() => $q->di, fn() => $p->di);
