--TEST--
The routers' route result kept in their properties: a reference bound to a typed property is checked, in subclasses with and without typed properties of their own; writes stay in order
--FILE--
<?php
class Holder { public int $n = 0; }
trait State {
    public function bind(string $prop, Holder $h) { $this->$prop = &$h->n; return $this; }
    public function state() { return [$this->method, $this->module, $this->handler, $this->action, $this->params]; }
}
class PlainRouter extends Qon\Mvc\Router { use State; }
class TypedRouter extends Qon\Mvc\Router { use State; public int $own = 1; }
class PlainFast extends Qon\Mvc\FastRouter { use State; }
class TypedFast extends Qon\Mvc\FastRouter { use State; public ?string $own = null; }
$try = function ($r, $uri) {
    try {
        $res = json_encode($r->handle("GET", $uri));
    } catch (TypeError $e) {
        $res = get_class($e) . ": " . $e->getMessage();
    }
    echo str_pad(get_class($r), 12), " ", $res, "\n", str_pad("", 12), " ", json_encode($r->state()), "\n";
};
foreach ([PlainRouter::class, TypedRouter::class, PlainFast::class, TypedFast::class] as $class) {
    $try(new $class, "/users/edit/5");
    $try((new $class)->bind("handler", $h = new Holder), "/users/edit/5");
    $try((new $class)->bind("params", $h), "/users/edit/5");
    $try((new $class)->bind("method", $h), "/users/edit/5");
    var_dump($h->n);
}
?>
--EXPECT--
PlainRouter  {"module":"default","handler":"users","action":"edit","params":{"id":"5"}}
             ["GET","default","users","edit",{"id":"5"}]
PlainRouter  TypeError: Cannot assign string to reference held by property Holder::$n of type int
             ["GET","default",0,null,[]]
PlainRouter  TypeError: Cannot assign array to reference held by property Holder::$n of type int
             ["GET","default","users","edit",0]
PlainRouter  TypeError: Cannot assign string to reference held by property Holder::$n of type int
             [0,null,null,null,[]]
int(0)
TypedRouter  {"module":"default","handler":"users","action":"edit","params":{"id":"5"}}
             ["GET","default","users","edit",{"id":"5"}]
TypedRouter  TypeError: Cannot assign string to reference held by property Holder::$n of type int
             ["GET","default",0,null,[]]
TypedRouter  TypeError: Cannot assign array to reference held by property Holder::$n of type int
             ["GET","default","users","edit",0]
TypedRouter  TypeError: Cannot assign string to reference held by property Holder::$n of type int
             [0,null,null,null,[]]
int(0)
PlainFast    {"module":"default","handler":"users","action":"edit","params":{"param":"5"}}
             ["GET","default","users","edit",{"param":"5"}]
PlainFast    TypeError: Cannot assign string to reference held by property Holder::$n of type int
             ["GET","default",0,null,[]]
PlainFast    TypeError: Cannot assign array to reference held by property Holder::$n of type int
             ["GET","default","users","edit",0]
PlainFast    TypeError: Cannot assign string to reference held by property Holder::$n of type int
             [0,null,null,null,[]]
int(0)
TypedFast    {"module":"default","handler":"users","action":"edit","params":{"param":"5"}}
             ["GET","default","users","edit",{"param":"5"}]
TypedFast    TypeError: Cannot assign string to reference held by property Holder::$n of type int
             ["GET","default",0,null,[]]
TypedFast    TypeError: Cannot assign array to reference held by property Holder::$n of type int
             ["GET","default","users","edit",0]
TypedFast    TypeError: Cannot assign string to reference held by property Holder::$n of type int
             [0,null,null,null,[]]
int(0)
