<?php
// Qon\Filter\Css and Qon\Filter\Js against the PHP minifier Debian packages
// (php-matthiasmullie-minify), on the unminified jQuery and Bootstrap files
// that bench/run fetches into bench/.cache.
require __DIR__ . "/harness.php";

$cache = __DIR__ . "/.cache";
$peer = "/usr/share/php/MatthiasMullie/Minify/autoload.php";
foreach (["$cache/jquery.js", "$cache/bootstrap.js", "$cache/bootstrap.css", $peer] as $needed) {
    if (!is_file($needed)) {
        echo "$needed is missing: run bench/run, which fetches and installs it\n";
        exit(1);
    }
}
require $peer;

// The packaged library still uses callables PHP 8.2 deprecates; that is
// its own matter, so its calls run without deprecation notices.
function peer(callable $minify) {
    $level = error_reporting(E_ALL & ~E_DEPRECATED);
    try { return $minify(); } finally { error_reporting($level); }
}

$css = new Qon\Filter\Css;
$js = new Qon\Filter\Js;
$cases = [
    "bootstrap.css" => [fn($text) => $css->sanitize($text), fn($text) => peer(fn() => (new MatthiasMullie\Minify\CSS($text))->minify())],
    "jquery.js" => [fn($text) => $js->sanitize($text), fn($text) => peer(fn() => (new MatthiasMullie\Minify\JS($text))->minify())],
    "bootstrap.js" => [fn($text) => $js->sanitize($text), fn($text) => peer(fn() => (new MatthiasMullie\Minify\JS($text))->minify())],
];
foreach ($cases as $file => [$qon, $php]) {
    $text = file_get_contents("$cache/$file");
    try {
        $label = sprintf("%s (%d kB to %d kB)", $file, strlen($text) / 1000, strlen($qon($text)) / 1000);
    } catch (Qon\Exception $e) {
        echo "$file: not measured, qon refuses it: ", $e->getMessage(), "\n";
        continue;
    }
    qon_bench($label, fn() => $qon($text), fn() => $php($text), 5, 5);
}
