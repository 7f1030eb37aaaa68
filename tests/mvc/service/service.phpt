--TEST--
Qon\Mvc\Service: forwards the methods it does not define to its model, and refuses a missing or foreign model
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
// An instance method of its own name: Qon\Mvc\Model declares find() static.
class Post extends Qon\Mvc\Model {
    public function search($filters, $options = null) { return "search(" . json_encode([$filters, $options]) . ")"; }
    public function self() { return $this; }
    public function title() { return "model title"; }
    public function fail() { throw new LogicException("model failed"); }
}
class Posts extends Qon\Mvc\Service {
    public function title() { return "service title"; }
}
$di = new Qon\Di;
$di->set("db", new Qon\Db("sqlite::memory:"));
$posts = new Posts;
foreach (["search" => [1], "nothing" => []] as $m => $args) {
    try { $posts->$m(...$args); } catch (Qon\Exception $e) { echo "$m: ", $e->getMessage(), "\n"; }
}
var_dump($posts->setModel(new stdClass) === $posts);
try { $posts->search(1); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
$model = new Post;
$posts->setModel($model);
var_dump($posts->getModel() === $model, $posts->search(["id" => 3], "opts"), $posts->self() === $model, $posts->title());
try { $posts->fail(); } catch (LogicException $e) { echo $e->getMessage(), "\n"; }
// A service reads container services as its own properties.
var_dump($posts->request === $di->get("request"));
// Called directly with arguments that are no array: a warning and null.
var_dump($posts->__call("search", "x"));
?>
--EXPECTF--
search: The `model` property must be instance of Model
nothing: The `model` property must be instance of Model
bool(true)
The `model` property must be instance of Model
bool(true)
string(25) "search([{"id":3},"opts"])"
bool(true)
string(13) "service title"
model failed
bool(true)

Warning: Qon\Mvc\Service::__call(): Argument #2 ($arguments) must be of type array, string given in %s on line %d
NULL
