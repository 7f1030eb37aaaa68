<?php
// A page through Qon\Mvc\View (an action's view with a partial, inside its
// layout) against the same .phtml files included by hand with output
// buffering, the way a PHP author renders a page without the framework.
require __DIR__ . "/harness.php";

$dir = sys_get_temp_dir() . "/qon-bench-view-" . getmypid() . "/";
$files = [
    "index/index.phtml" => "<h1><?= \$title ?></h1>\n<p>Welcome, <?= \$name ?>.</p>\n<?= \$this->partial('menu', ['active' => 'home']) ?>\n",
    "partials/menu.phtml" => "<ul><li class=\"<?= \$active ?>\">Home</li><li>About</li></ul>\n",
    "layouts/index.phtml" => "<!DOCTYPE html>\n<html><head><title><?= \$title ?></title></head>\n<body><?= \$this->getContent() ?></body></html>\n",
];
foreach ($files as $path => $text) {
    @mkdir(dirname($dir . $path), 0777, true);
    file_put_contents($dir . $path, $text);
    // Older than opcache.file_update_protection, so the opcode cache keeps them.
    touch($dir . $path, time() - 60);
}
register_shutdown_function(function () use ($dir, $files) {
    foreach ($files as $path => $text) unlink($dir . $path);
    foreach (["index", "partials", "layouts", ""] as $sub) rmdir($dir . $sub);
});

// The hand-written peer: the object the files see as $this.
class Page
{
    public $content;
    public function __construct(public string $dir) {}
    public function render(string $file, array $vars = []): string
    {
        extract($vars);
        ob_start();
        include $this->dir . $file . ".phtml";
        return ob_get_clean();
    }
    public function getContent() { return $this->content; }
    public function partial(string $name, array $vars = []): string { return $this->render("partials/" . $name, $vars); }
}

// One view (the request's "view" service) and one page object, each
// rendering the page again on every call: a new view per call would time the
// collection of the view <-> engine cycle, which a request never pays.
new Qon\Di();
$vars = ["title" => "Home", "name" => "Ann"];
$view = new Qon\Mvc\View();
$view->setViewsDir($dir);
$page = new Page($dir);
$qon = function () use ($view, $vars) {
    $view->setContent($view->render("index/index", $vars));
    return $view->layout();
};
$php = function () use ($page, $vars) {
    $page->content = $page->render("index/index", $vars);
    return $page->render("layouts/index", $vars);
};
if ($qon() !== $php()) {
    fwrite(STDERR, "the two pages differ:\n" . $qon() . "\n" . $php() . "\n");
    exit(1);
}
qon_bench("page with layout and partial", $qon, $php, 50000);
