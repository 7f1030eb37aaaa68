<?php
// The same page as the framework's view and layout, by a hand-written
// include of the same two .phtml files.
final class Page
{
    private $content;
    public function getContent() { return $this->content; }
    public function render(string $file, array $vars)
    {
        extract($vars);
        ob_start();
        include $file;
        return ob_get_clean();
    }
    public function show(string $views, array $vars)
    {
        $this->content = $this->render("$views/page/show.phtml", $vars);
        return $this->render("$views/layouts/index.phtml", $vars);
    }
}
$page = (new Page)->show(dirname(__DIR__) . "/views", ["name" => $_GET["name"] ?? ""]);
header("X-Mem: " . memory_get_peak_usage());
echo $page;
