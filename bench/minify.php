<?php
// Qon\Filter\Css and Qon\Filter\Js against a plain PHP white-space
// collapser, in bytes per second on about 100 KB of text.
require __DIR__ . "/harness.php";

function php_collapse(string $s): string
{
    $s = preg_replace('~/\*.*?\*/~s', '', $s);
    $s = preg_replace('~\s+~', ' ', $s);
    return trim(preg_replace('~\s*([{}();:,=+])\s*~', '$1', $s));
}

$cssUnit = "/* box */\n.box > a:hover,\n.card .title {\n  color: #333;\n  margin: 0 auto ;\n  background: url(img/a.png) no-repeat;\n}\n@media print {\n  .box { display: none }\n}\n";
$jsUnit = "// helper\nfunction add(a, b) {\n  /* sum */\n  var total = a + b;\n  if (total > 10) { return /x+y/.test(s) ? total : -1; }\n  return 'sum: ' + total;\n}\n";
$css = str_repeat($cssUnit, intdiv(100000, strlen($cssUnit)));
$js = str_repeat($jsUnit, intdiv(100000, strlen($jsUnit)));
$c = new Qon\Filter\Css;
$j = new Qon\Filter\Js;

foreach ([["css", $css, fn() => $c->sanitize($css)], ["js", $js, fn() => $j->sanitize($js)]] as [$label, $text, $native]) {
    $php = fn() => php_collapse($text);
    qon_bench("$label sanitize " . strlen($text) . " bytes", $native, $php, 50, 7);
    // The harness reports time per call; as throughput:
    $start = hrtime(true);
    for ($i = 0; $i < 50; $i++) $native();
    $q = strlen($text) * 50 / ((hrtime(true) - $start) / 1e9);
    $start = hrtime(true);
    for ($i = 0; $i < 50; $i++) $php();
    $p = strlen($text) * 50 / ((hrtime(true) - $start) / 1e9);
    printf("%-34s qon %8.1f MB/s   php %8.1f MB/s\n", "$label throughput", $q / 1e6, $p / 1e6);
}
