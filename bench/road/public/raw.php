<?php
// The same hello world written as a plain PHP script.
$name = $_GET["name"] ?? "";
header("X-Mem: " . memory_get_peak_usage());
echo "Hello, $name!";
