<?php
// The template engine: a page of 100 rows (an escaped field, a loop, a
// conditional, a layout) rendered from its compiled template with the cache
// warm, against the same page written by hand as .phtml views for the PHP
// engine, and against Twig 3 (Debian php-twig, cache on) when installed.
// Then the time to compile a 500-line template, against Twig's.
require __DIR__ . "/harness.php";

$root = sys_get_temp_dir() . "/qon-bench-glenk-" . getmypid();
@mkdir("$root/views/layouts", 0777, true);
@mkdir("$root/twig", 0777, true);
register_shutdown_function(function () use ($root) {
    exec("rm -rf " . escapeshellarg($root));
});

file_put_contents("$root/views/layouts/page.glenk",
    "<html><head><title>{{ title|e }}</title></head><body>{{ content() }}</body></html>");
file_put_contents("$root/views/list.glenk",
    "<table>{% foreach rows as row %}<tr><td>{{ row.id }}</td><td>{{ row.name|e }}</td>"
    . "<td>{% if row.active %}yes{% else %}no{% endif %}</td></tr>{% endforeach %}</table>");
file_put_contents("$root/views/layouts/page.phtml",
    "<html><head><title><?= htmlspecialchars(\$title, ENT_QUOTES | ENT_HTML5) ?></title></head><body><?= \$this->getContent() ?></body></html>");
file_put_contents("$root/views/list.phtml",
    "<table><?php foreach (\$rows as \$row): ?><tr><td><?= \$row->id ?></td><td><?= htmlspecialchars(\$row->name, ENT_QUOTES | ENT_HTML5) ?></td>"
    . "<td><?php if (\$row->active): ?>yes<?php else: ?>no<?php endif ?></td></tr><?php endforeach ?></table>");
file_put_contents("$root/twig/page.twig",
    "<html><head><title>{{ title|e }}</title></head><body>{% block content %}{% endblock %}</body></html>");
file_put_contents("$root/twig/list.twig",
    "{% extends 'page.twig' %}{% block content %}<table>{% for row in rows %}<tr><td>{{ row.id }}</td><td>{{ row.name|e }}</td>"
    . "<td>{% if row.active %}yes{% else %}no{% endif %}</td></tr>{% endfor %}</table>{% endblock %}");

$rows = [];
for ($i = 0; $i < 100; $i++) {
    $r = new stdClass;
    $r->id = $i;
    $r->name = "Row <$i> & \"friends\"";
    $r->active = $i % 3 == 0;
    $rows[] = $r;
}
$vars = ["title" => "List & more", "rows" => $rows];

new Qon\Di;
$glenk_view = new Qon\Mvc\View;
$glenk_view->setViewsDir("$root/views/");
$glenk_view->setEngines([".glenk" => new Qon\Mvc\View\Engine\Glenk($glenk_view, null,
    ["compileDir" => "$root/compiled", "compile" => Qon\Mvc\View\Engine\Glenk\Compiler::NOT_EXIST])]);
$glenk_view->setVars($vars);
$php_view = new Qon\Mvc\View;
$php_view->setViewsDir("$root/views/");
$php_view->setVars($vars);

$page = function (Qon\Mvc\View $view, string $ext) {
    $view->setContent($view->render("list$ext"));
    return $view->layout("page$ext");
};
$glenk = fn() => $page($glenk_view, ".glenk");
$php = fn() => $page($php_view, ".phtml");

$same = fn($html) => preg_replace('/\s+/', '', $html);
if ($same($glenk()) !== $same($php())) {
    fwrite(STDERR, "the Glenk page differs from the hand-written one\n");
    exit(1);
}
qon_bench("page of 100 rows: glenk vs hand-written phtml", $glenk, $php, 5000);

$twig_loaded = @include_once "/usr/share/php/Twig/autoload.php";
if ($twig_loaded && class_exists("Twig\\Environment")) {
    $twig = new Twig\Environment(new Twig\Loader\FilesystemLoader("$root/twig"),
        ["cache" => "$root/twig-cache", "autoescape" => false, "auto_reload" => false]);
    $template = "list.twig";
    $twig_render = fn() => $twig->render($template, $vars);
    if ($same($twig_render()) !== $same($glenk())) {
        fwrite(STDERR, "the Twig page differs from the Glenk one\n");
        exit(1);
    }
    qon_bench("page of 100 rows: glenk vs twig", $glenk, $twig_render, 5000);

    // Compiling a template of 500 lines.
    $line = "<tr><td>{{ row.id }}</td><td>{{ row.name|e }}</td>{% if row.active %}<b>{{ row.title|upper }}</b>{% endif %}</tr>\n";
    $big_glenk = "{% foreach rows as row %}\n" . str_repeat($line, 498) . "{% endforeach %}\n";
    $big_twig = "{% for row in rows %}\n" . str_repeat($line, 498) . "{% endfor %}\n";
    $parser_compile = fn() => (new Qon\Mvc\View\Engine\Glenk\Parser)->text($big_glenk);
    $compiling = new Twig\Environment(new Twig\Loader\ArrayLoader(["big.twig" => $big_twig]), ["autoescape" => false]);
    $source = new Twig\Source($big_twig, "big.twig");
    $twig_compile = fn() => $compiling->compileSource($source);
    qon_bench("compile 500 lines: glenk vs twig", $parser_compile, $twig_compile, 20, 5);
} else {
    echo "Twig 3 is not installed (apt-get install php-twig): its rows are left out\n";
}
