--TEST--
Qon\Cli\Console: colours and decorations as a real terminal (tmux) shows them, on and off through qon.cli_colors
--SKIPIF--
<?php
if (!trim((string) shell_exec("command -v tmux"))) die("skip tmux is not installed");
// The memory check follows child processes, and tmux runs a setuid helper it
// cannot follow; the same children run under it in process.phpt.
if (getenv("USE_ZEND_ALLOC") === "0") die("skip tmux's setuid helper cannot run under the memory check");
--FILE--
<?php
// Prints every constant in its slot, and a task's line with an exit status,
// inside a tmux pane; the pane's cells are then read back with their
// attributes, so the test sees what the terminal made of the sequences.
$script = sys_get_temp_dir() . "/qon-term-" . md5(__DIR__) . "-" . getmypid() . ".php";
file_put_contents($script, <<<'PHP'
<?php
use Qon\Cli\Console;
$c = new Console(new Qon\Di);
$line = [];
foreach ((new ReflectionClass(Console::class))->getConstants() as $name => $v) {
    $line[] = str_starts_with($name, "BG_") ? $c->color($name, null, 0, $v)
        : (in_array($v, [0, 1, 4, 7]) ? $c->color($name, null, $v) : $c->color($name, $v));
    if (count($line) == 4) { echo implode(" ", $line), "\n"; $line = []; }
}
echo implode(" ", $line), "\n", $c->color("mixed", Console::RED, Console::BOLD_BRIGHT, Console::BG_WHITE), " ",
    $c->info("info"), " ", $c->success("success"), " ", $c->warning("warning"), " ", $c->error("error"), "\n";
PHP);
$example = dirname(__DIR__, 3) . "/example/cli.php";

// The cells of the pane as runs of text with the attributes in effect.
function cells(string $captured): string {
    $state = [];
    $out = "";
    $run = "";
    $flush = function () use (&$run, &$out, &$state) {
        if (trim($run) === "") { $out .= $run; $run = ""; return; }
        ksort($state);
        $attrs = implode(" ", array_map(fn($k, $v) => "$k=$v", array_keys($state), $state));
        preg_match('/^(.*?)(\s*)$/s', $run, $m);
        $out .= $attrs === "" ? $run : "[$attrs]{$m[1]}[/]{$m[2]}";
        $run = "";
    };
    foreach (preg_split('/(\e\[[0-9;]*m)/', $captured, -1, PREG_SPLIT_DELIM_CAPTURE) as $part) {
        if (!preg_match('/^\e\[([0-9;]*)m$/', $part, $m)) { $run .= $part; continue; }
        $flush();
        foreach (explode(";", $m[1] === "" ? "0" : $m[1]) as $p) {
            $p = (int) $p;
            if ($p === 0) $state = [];
            elseif ($p === 1) $state["bold"] = 1;
            elseif ($p === 4) $state["underline"] = 1;
            elseif ($p === 7) $state["inverse"] = 1;
            elseif ($p === 39) unset($state["fg"]);
            elseif ($p === 49) unset($state["bg"]);
            elseif (($p >= 30 && $p <= 37) || ($p >= 90 && $p <= 97)) $state["fg"] = $p;
            elseif (($p >= 40 && $p <= 47) || ($p >= 100 && $p <= 107)) $state["bg"] = $p;
            else $state["sgr$p"] = 1;
        }
    }
    $flush();
    return $out;
}

function in_terminal(string $command): string {
    static $n = 0;
    $sock = "qon-" . md5(__DIR__) . "-" . getmypid() . "-" . ++$n;
    $tmux = "tmux -L " . escapeshellarg($sock) . " -f /dev/null";
    shell_exec("$tmux new-session -d -x 160 -y 20 -s t " . escapeshellarg("$command; echo EXIT=\$?; sleep 60") . " 2>&1");
    $screen = "";
    for ($i = 0; $i < 400 && !str_contains($screen, "EXIT="); $i++) {
        usleep(50000);
        $screen = (string) shell_exec("$tmux capture-pane -p -e -t t 2>/dev/null");
    }
    shell_exec("$tmux kill-server 2>/dev/null");
    return rtrim(cells($screen));
}

$php = escapeshellarg(PHP_BINARY) . " -n -d extension=" . escapeshellarg(getenv("QON_SO"));
foreach (["1", "0"] as $on) {
    echo "== qon.cli_colors=$on\n";
    echo in_terminal("$php -d qon.cli_colors=$on " . escapeshellarg($script)), "\n";
    echo in_terminal("$php -d qon.cli_colors=$on " . escapeshellarg($example) . " --action=check --code=5"), "\n";
}
unlink($script);
?>
--EXPECT--
== qon.cli_colors=1
NORMAL [bold=1]BOLD_BRIGHT[/] [underline=1]UNDERLINE[/] [inverse=1]INVERSE[/]
[fg=30]BLACK[/] [fg=31]RED[/] [fg=32]GREEN[/] [fg=33]YELLOW[/]
[fg=34]BLUE[/] [fg=35]MAGENTA[/] [fg=36]CYAN[/] [fg=37]LIGHTGRAY[/]
[fg=97]WHITE[/] [bg=40]BG_BLACK[/] [bg=41]BG_RED[/] [bg=42]BG_GREEN[/]
[bg=43]BG_YELLOW[/] [bg=44]BG_BLUE[/] [bg=45]BG_MAGENTA[/] [bg=46]BG_CYAN[/]
[bg=47]BG_LIGHTGRAY[/] [bg=107]BG_WHITE[/]
[bg=107 bold=1 fg=31]mixed[/] [fg=36]info[/] [fg=32]success[/] [fg=33]warning[/] [fg=31]error[/]
EXIT=0
[fg=33]failing with 5[/]
EXIT=5
== qon.cli_colors=0
NORMAL BOLD_BRIGHT UNDERLINE INVERSE
BLACK RED GREEN YELLOW
BLUE MAGENTA CYAN LIGHTGRAY
WHITE BG_BLACK BG_RED BG_GREEN
BG_YELLOW BG_BLUE BG_MAGENTA BG_CYAN
BG_LIGHTGRAY BG_WHITE
mixed info success warning error
EXIT=0
failing with 5
EXIT=5
