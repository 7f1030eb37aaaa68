--TEST--
The guide (docs/*.md): every PHP example runs and prints what the page shows
--SKIPIF--
<?php if (!getenv('TEST_PHP_CGI_EXECUTABLE')) die("skip php-cgi is not installed"); ?>
--FILE--
<?php
require __DIR__ . "/../include/docs.inc";
$pages = glob(__DIR__ . "/../../docs/*.md");
foreach ($pages as $page) {
    [$ran, $skipped, $bad] = docs_check($page);
    echo basename($page), ": ", $ran > 0 ? "examples run" : "no examples", $skipped ? ", $skipped not run" : "", "\n";
    foreach ($bad as $b) echo $b;
}
?>
--EXPECT--
README.md: no examples
auth.md: examples run, 1 not run
console.md: examples run, 2 not run
container.md: examples run
controllers-views.md: examples run, 1 not run
getting-started.md: examples run, 1 not run
glenk.md: examples run
html.md: examples run
http.md: examples run
i18n.md: examples run
models.md: examples run
routing.md: examples run
tools.md: examples run
validation.md: examples run
