--TEST--
Module: declares the extensions it uses, and loads with only what PHP compiles in
--FILE--
<?php
$deps = (new ReflectionExtension("qon"))->getDependencies();
ksort($deps);
print_r($deps);

// A php.ini that loads no shared extension at all still loads qon.
$cmd = escapeshellarg(PHP_BINARY) . " -n -d extension=" . escapeshellarg(getenv("QON_SO"))
     . " -r " . escapeshellarg('var_dump(extension_loaded("qon"), class_exists("Qon\Arr"));') . " 2>&1";
echo shell_exec($cmd);
?>
--EXPECT--
Array
(
    [date] => Required
    [dom] => Optional
    [filter] => Optional
    [hash] => Required
    [json] => Required
    [libxml] => Optional
    [mbstring] => Optional
    [openssl] => Optional
    [pcre] => Required
    [random] => Required
    [reflection] => Required
    [session] => Optional
    [spl] => Required
    [standard] => Required
)
bool(true)
bool(true)
