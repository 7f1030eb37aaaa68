--TEST--
Qon\Session: start() probes the storage; isStarted() and destroy() follow the session's state
--FILE--
<?php
ob_start();  // no output reaches the client before the sessions start
class Store implements SessionHandlerInterface {
    public array $data = [];
    public array $log = [];
    public function __construct(public bool $keep = true, public bool $opens = true) {}
    public function open($path, $name): bool { $this->log[] = "open"; return $this->opens; }
    public function close(): bool { return true; }
    public function read($id): string|false { $this->log[] = "read"; return $this->data[$id] ?? ""; }
    public function write($id, $data): bool { $this->log[] = "write:$data"; if ($this->keep) $this->data[$id] = $data; return true; }
    public function destroy($id): bool { $this->log[] = "destroy"; unset($this->data[$id]); return true; }
    public function gc($max): int|false { return 0; }
}
function use_store(Store $store) {
    if (session_status() === PHP_SESSION_ACTIVE) session_write_close();
    session_set_save_handler($store, false);
    session_id("fixed");
    return $store;
}
$started = new ReflectionProperty(Qon\Session::class, "started");
$started->setAccessible(true);

echo "-- a storage that keeps data: probe written, read back and removed\n";
$store = use_store(new Store);
$s = new Qon\Session;
$s->set("user", "ann");
var_dump($started->getValue($s), $s->has("__valid__"), $store->log, $s->isStarted(), $s->isStarted(false));

echo "-- isStarted() after the session was closed starts it again\n";
session_write_close();
$store->log = [];
var_dump(session_status() === PHP_SESSION_NONE, $s->isStarted(), $store->log, $s->get("user"));

echo "-- a session that already carries the probe is taken as it is\n";
$store = use_store(new Store);
$store->data["fixed"] = "__valid__|b:1;user|s:3:\"bob\";";
$s = new Qon\Session;
var_dump($started->getValue($s), $store->log, $s->get("__valid__"), $s->get("user"));

echo "-- a storage that drops writes fails the probe\n";
$store = use_store(new Store(false));
$s = new Qon\Session;
var_dump($started->getValue($s), session_status() === PHP_SESSION_ACTIVE);
$store->log = [];
// The session that the failed probe left open is tried again as it is.
var_dump($s->isStarted(false), $store->log, $s->isStarted(), count($store->log) > 0);

echo "-- destroy\n";
$store = use_store(new Store);
$s = new Qon\Session;
var_dump($s->destroy(), $started->getValue($s), $s->isStarted(false), $s->isStarted());

echo "-- session_start() fails: its warning reaches the application\n";
$store = use_store(new Store(true, false));
$s = new Qon\Session;
var_dump($started->getValue($s));

echo "-- output already sent: no attempt, no message\n";
$store = use_store(new Store);
ob_end_flush();
$s = new Qon\Session;
var_dump($started->getValue($s), $s->isStarted(false), $store->log);
?>
--EXPECTF--
-- a storage that keeps data: probe written, read back and removed
bool(true)
bool(false)
array(5) {
  [0]=>
  string(4) "open"
  [1]=>
  string(4) "read"
  [2]=>
  string(20) "write:__valid__|b:1;"
  [3]=>
  string(4) "open"
  [4]=>
  string(4) "read"
}
bool(true)
bool(true)
-- isStarted() after the session was closed starts it again
bool(true)
bool(true)
array(5) {
  [0]=>
  string(4) "open"
  [1]=>
  string(4) "read"
  [2]=>
  string(35) "write:user|s:3:"ann";__valid__|b:1;"
  [3]=>
  string(4) "open"
  [4]=>
  string(4) "read"
}
string(3) "ann"
-- a session that already carries the probe is taken as it is
bool(true)
array(2) {
  [0]=>
  string(4) "open"
  [1]=>
  string(4) "read"
}
bool(true)
string(3) "bob"
-- a storage that drops writes fails the probe
bool(false)
bool(true)

Notice: session_start(): Ignoring session_start() because a session is already active in %s on line %d
bool(false)
array(0) {
}
bool(false)
bool(true)
-- destroy
bool(true)
bool(false)
bool(false)
bool(true)
-- session_start() fails: its warning reaches the application

Warning: session_start(): Failed to initialize storage module: user (path: %s) in %s on line %d
bool(false)
-- output already sent: no attempt, no message
bool(false)
bool(false)
array(0) {
}
