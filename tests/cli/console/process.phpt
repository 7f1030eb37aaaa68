--TEST--
Qon\Cli\Console: the example's console script as a real process: argv, exit statuses, colours on and off
--FILE--
<?php
$script = dirname(__DIR__, 3) . "/example/cli.php";
function run_cli(string $script, array $args, array $ini = []): void {
    $cmd = [PHP_BINARY, "-n", "-d", "extension=" . getenv("QON_SO"), "-d", "error_reporting=-1", "-d", "display_errors=stderr"];
    foreach ($ini as $k => $v) array_push($cmd, "-d", "$k=$v");
    $cmd[] = $script;
    $env = getenv();
    unset($env["USE_ZEND_ALLOC"]);
    $p = proc_open(array_merge($cmd, $args), [1 => ["pipe", "w"], 2 => ["pipe", "w"]], $pipes, null, $env);
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    fclose($pipes[1]);
    fclose($pipes[2]);
    $status = proc_close($p);
    $show = fn($s) => rtrim(str_replace("\e", "ESC", $s));
    echo "$ ", implode(" ", $args), ($ini ? " (" . http_build_query($ini) . ")" : ""), " -> status $status\n";
    if ($out !== "") echo "  out: ", $show($out), "\n";
    if ($err !== "") echo "  err: ", $show(str_replace($script, "SCRIPT", strtok(trim($err), "\n"))), "\n";
}
foreach ([
    [[]],
    [["Ada", "King of", "Lovelace"]],
    [["--handler=main", "--action=main", "--greeting=x=y", "Zoë"]],
    [["--action=colors"]],
    [["--action=colors"], ["qon.cli_colors" => "0"]],
    [["--action=check", "--code=0"]],
    [["--action=check", "--code=7"], ["qon.cli_colors" => "off"]],
    [["--handler=user_list"]],
    [["--action=missing"], ["qon.cli_colors" => "0"]],
    [["--module=shell", "--action=check", "42"]],
] as $case) run_cli($script, ...$case);

echo "== a front script whose exception is not caught\n";
$file = sys_get_temp_dir() . "/qon-cli-" . md5(__DIR__) . "-" . getmypid() . ".php";
file_put_contents($file, '<?php $c = new Qon\Cli\Console(new Qon\Di); $c->handle($argv);');
run_cli($file, ["--handler=absent"]);
unlink($file);
?>
--EXPECT--
$  -> status 0
  out: ESC[0;32mHello, world!ESC[0m
$ Ada King of Lovelace -> status 0
  out: ESC[0;32mHello, Ada King of Lovelace!ESC[0m
$ --handler=main --action=main --greeting=x=y Zoë -> status 0
  out: ESC[0;32mHello, x=y Zoë!ESC[0m
$ --action=colors -> status 0
  out: ESC[0;31mredESC[0m ESC[0;32mgreenESC[0m ESC[0;33myellowESC[0m ESC[0;34mblueESC[0m ESC[0;35mmagentaESC[0m ESC[0;36mcyanESC[0m ESC[0;97mwhiteESC[0m 
ESC[1;97mESC[44mbold on blueESC[0m ESC[4munderlinedESC[0m
$ --action=colors (qon.cli_colors=0) -> status 0
  out: red green yellow blue magenta cyan white 
bold on blue underlined
$ --action=check --code=0 -> status 0
  out: ESC[0;36mall goodESC[0m
$ --action=check --code=7 (qon.cli_colors=off) -> status 7
  out: failing with 7
$ --handler=user_list -> status 2
  err: ESC[0;31m\Tasks\UserListTask handler class cannot be loadedESC[0m
$ --action=missing (qon.cli_colors=0) -> status 3
  err: Action 'missing' was not found on handler 'main'
$ --module=shell --action=check 42 -> status 42
  out: ESC[0;33mfailing with 42ESC[0m
== a front script whose exception is not caught
$ --handler=absent -> status 255
  err: Fatal error: Uncaught Qon\Exception: \Tasks\AbsentTask handler class cannot be loaded in SCRIPT:1
