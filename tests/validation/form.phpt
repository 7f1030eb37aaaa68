--TEST--
Qon\Validation in real requests: url-encoded and multipart forms posted to the built-in web server and php-cgi
--SKIPIF--
<?php if (!trim((string)shell_exec('command -v curl'))) die('skip curl not installed'); ?>
--FILE--
<?php
require __DIR__ . '/../include/upload.inc';
$page = '<?php
new Qon\Di();
$run = new Qon\Validation($_POST + $_FILES);
$run->setLabels(["name" => "Name", "email" => "E-mail"])->setFilters(["name" => "string"]);
$run->rules([
    "name"    => "required|length:2,20",
    "email"   => "required|email",
    "age"     => "digit|between:18,99",
    "colour"  => "in:red,green",
    "pw"      => "required|length:8",
    "confirm" => "same:pw",
    "avatar"  => ["file" => ["allowEmpty" => true, "maxSize" => "1K"]],
]);
echo $run->validate() ? "valid\n" : "";
foreach ($run->getMessages() as $field => $messages) echo "$field: ", implode(" / ", $messages), "\n";';
$dir = upload_dir(['form.php' => $page]);
$server = upload_server($dir);
[, $url] = $server;
$ok = ['name' => 'Ann', 'email' => 'ann@example.com', 'age' => '30', 'colour' => 'red', 'pw' => 'secret12', 'confirm' => 'secret12'];
$posts = [
    'valid' => http_build_query($ok),
    'invalid' => http_build_query(['name' => 'A', 'email' => 'ann', 'age' => '17', 'colour' => 'blue', 'pw' => 'short', 'confirm' => 'x']),
    'lists for every field' => 'name[]=Ann&email[$ne]=&age[]=30&colour[0][1]=red&pw[]=secret12&confirm[]=secret12&avatar[error]=0',
];
foreach ($posts as $title => $body) {
    echo "== php -S, $title\n", upload_curl(['--data', $body, "$url/form.php"]);
}
echo "== php -S, multipart with a file over the size\n";
file_put_contents("$dir/big.txt", str_repeat('x', 2000));
$fields = [];
foreach ($ok as $k => $v) array_push($fields, '-F', "$k=$v");
echo upload_curl(array_merge($fields, ['-F', "avatar=@$dir/big.txt", "$url/form.php"]));
qon_server_stop($server);

if (getenv('TEST_PHP_CGI_EXECUTABLE')) {
    foreach (['valid', 'lists for every field'] as $title) {
        echo "== php-cgi, $title\n", upload_cgi("$dir/form.php", 'application/x-www-form-urlencoded', $posts[$title]);
    }
    [$type, $body] = multipart($ok + ['avatar' => ['a.txt', 'small', 'text/plain']]);
    echo "== php-cgi, multipart with a small file\n", upload_cgi("$dir/form.php", $type, $body);
} else {
    echo "php-cgi not installed\n";
}
?>
--EXPECT--
== php -S, valid
valid
== php -S, invalid
name: Field Name must be at least 2 characters long
email: Field E-mail must be an email address
age: Field age must be within the range of 18 to 99
colour: Field colour must be a part of list: red, green
pw: Field pw must be at least 8 characters long
confirm: Field confirm and pw must match
== php -S, lists for every field
name: Field Name must be at least 2 characters long
email: Field E-mail must be an email address
age: Field age must be numeric / Field age must be within the range of 18 to 99
colour: Field colour must be a part of list: red, green
pw: Field pw must be at least 8 characters long
confirm: Field confirm and pw must match
avatar: Field avatar must not be empty
== php -S, multipart with a file over the size
avatar: File avatar exceeds the size of 1K
== php-cgi, valid
valid
== php-cgi, lists for every field
name: Field Name must be at least 2 characters long
email: Field E-mail must be an email address
age: Field age must be numeric / Field age must be within the range of 18 to 99
colour: Field colour must be a part of list: red, green
pw: Field pw must be at least 8 characters long
confirm: Field confirm and pw must match
avatar: Field avatar must not be empty
== php-cgi, multipart with a small file
valid
