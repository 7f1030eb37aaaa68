<?php
// The example application's console script (from the source tree,
// scripts/php loads the built module: scripts/php example/cli.php ...):
//
//   php cli.php                          greets the world
//   php cli.php Ada Lovelace             greets Ada Lovelace
//   php cli.php --action=colors          shows the console's colours
//   php cli.php --action=check --code=3  ends with that exit status
//   php cli.php --action=adduser --name=ann
//                                        adds a user who may log in, with
//                                        the password read from standard input
//
// The console router reads the argument vector (--handler, --action and
// --module choose the task; other --name=value pairs and plain words are the
// action's arguments, in order).  The action's integer result is the exit
// status; an unknown task or action prints the error in red and ends with
// the dispatcher's error code.  php -d qon.cli_colors=0 turns colours off.
$di = new Qon\Di();
$di->get("loader")->addNamespace("Tasks", __DIR__ . "/tasks")->register();
$console = new Qon\Cli\Console($di);
try {
    $console->handle($argv);
    $status = $di->get("dispatcher")->getReturnedValue();
    exit(is_int($status) ? $status : 0);
} catch (Qon\Exception $e) {
    fwrite(STDERR, $console->error($e->getMessage()) . PHP_EOL);
    exit($e->getCode() ?: 1);
}
