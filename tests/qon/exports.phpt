--TEST--
The module's only dynamic symbol is get_module
--SKIPIF--
<?php
if (!is_executable('/usr/bin/nm') && trim((string)shell_exec('command -v nm')) === '') die('skip nm (binutils) is not installed');
if (!is_readable('/proc/self/maps')) die('skip needs /proc/self/maps to find the loaded module');
?>
--FILE--
<?php
// The module file this process loaded.
$so = null;
foreach (file('/proc/self/maps') as $line) {
    if (preg_match('~(/\S*/qon\.so)$~', trim($line), $m)) { $so = $m[1]; break; }
}
if ($so === null) die("module not found in the process's mappings\n");
exec('nm -D --defined-only ' . escapeshellarg($so) . ' 2>&1', $lines, $status);
if ($status !== 0) die("nm failed: " . implode("\n", $lines) . "\n");
$symbols = array_map(fn($l) => preg_split('/\s+/', trim($l))[2] ?? $l, $lines);
echo count($symbols), "\n", implode("\n", array_slice($symbols, 0, 20)), "\n";
?>
--EXPECT--
1
get_module
