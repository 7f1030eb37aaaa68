<?php
// Qon\Filter::sanitize against plain PHP code applying the same sanitisers.
require __DIR__ . "/harness.php";

function php_sanitize($value, string $chain)
{
    foreach (explode("|", $chain) as $name) {
        $value = (string) $value;
        switch ($name) {
            case "int":
                $t = filter_var($value, FILTER_SANITIZE_NUMBER_INT);
                $value = preg_match('/^[+-]?\d+$/', $t) ? (int) $t : 0;
                break;
            case "bool":
                $value = filter_var($value, FILTER_VALIDATE_BOOLEAN);
                break;
            case "alnum":
                $value = preg_replace("/[^a-z0-9]/i", "", $value);
                break;
            case "lower":
                $value = function_exists("mb_strtolower") ? mb_strtolower($value) : strtolower($value);
                break;
            case "human":
                $value = ucfirst(trim(str_replace("_", " ", strtolower(preg_replace("/(?<=\w)(?=[A-Z])/", " $1", $value)))));
                break;
            case "repeats":
                $value = preg_replace(["/[ ]{2,}/", "/((\r\n|\n\r|\n|\r){3,})/", "~(.)\\1{3,}~"], [" ", PHP_EOL . PHP_EOL, "$1$1$1"], $value);
                break;
            case "e":
                $value = htmlspecialchars($value, ENT_QUOTES | ENT_HTML5);
                break;
            default:
                throw new Exception("Filter '$name' is not supported");
        }
    }
    return $value;
}

$f = new Qon\Filter;
$text = "Hello   World!!!!  userName_field <b>'quoted'</b>\n\n\n\nend";
qon_bench("int", fn() => $f->sanitize("abc12def", "int"), fn() => php_sanitize("abc12def", "int"));
qon_bench("bool|int", fn() => $f->sanitize(" yes ", "bool|int"), fn() => php_sanitize(" yes ", "bool|int"));
qon_bench("alnum|lower", fn() => $f->sanitize($text, "alnum|lower"), fn() => php_sanitize($text, "alnum|lower"));
qon_bench("human", fn() => $f->sanitize("someValue_name", "human"), fn() => php_sanitize("someValue_name", "human"));
qon_bench("repeats|e", fn() => $f->sanitize($text, "repeats|e"), fn() => php_sanitize($text, "repeats|e"));
$big = str_repeat($text, 2000);
qon_bench("repeats|alnum (110 kB)", fn() => $f->sanitize($big, "repeats|alnum"), fn() => php_sanitize($big, "repeats|alnum"), 200, 5);
