<?php
// A small page that shows the qon module at work.
$e = fn($v) => htmlspecialchars(is_string($v) ? $v : json_encode($v), ENT_QUOTES);
$config = new Qon\Arr([
    "app" => ["name" => "qon example", "debug" => false],
    "users" => [["email" => "ada@example.org"], ["email" => "alan@example.org"]],
]);
$text = new Qon\Text();
$rows = [
    'phpversion("qon")' => phpversion("qon"),
    "Qon\\Version::get()" => Qon\Version::get(),
    "Qon\\Version::id()" => Qon\Version::id(),
    '$config->getPath("app.name")' => $config->getPath("app.name"),
    '$config->getPath("users.*.email")' => $config->getPath("users.*.email"),
    '$config->only(["app", "missing"])' => $config->only(["app", "missing"]),
    '$text->random(Qon\\Text::ALNUM, 16)' => $text->random(Qon\Text::ALNUM, 16),
    '$text->random(Qon\\Text::HEXDEC, 32)' => $text->random(Qon\Text::HEXDEC, 32),
    "Qon classes registered" => count(array_filter(array_merge(get_declared_interfaces(), get_declared_classes()),
                                                   fn($c) => str_starts_with($c, "Qon\\"))),
];
?><!DOCTYPE html>
<html><head><meta charset="utf-8"><title>qon <?= $e(phpversion("qon")) ?></title></head>
<body>
<h1>qon <?= $e(phpversion("qon")) ?></h1>
<table>
<?php foreach ($rows as $code => $value): ?>
<tr><td><code><?= $e($code) ?></code></td><td><?= $e($value) ?></td></tr>
<?php endforeach ?>
</table>
</body></html>
