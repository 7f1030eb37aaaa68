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
    echo basename($page), ": ", $ran > 0 || basename($page) === "README.md" ? "examples run" : "NO EXAMPLE",
        $skipped ? ", $skipped not run" : "", "\n";
    foreach ($bad as $b) echo $b;
}
?>
--EXPECT--
