<?php
namespace Tasks;

// The example's console task; its services come from the container, so
// $this->console is the console application.
class MainTask extends \Qon\Cli\Task
{
    public function mainAction(...$words)
    {
        $name = $words ? implode(" ", $words) : "world";
        echo $this->console->success("Hello, $name!"), PHP_EOL;
        return 0;
    }

    public function colorsAction()
    {
        $c = \Qon\Cli\Console::class;
        foreach (["RED", "GREEN", "YELLOW", "BLUE", "MAGENTA", "CYAN", "WHITE"] as $name) {
            echo $this->console->color(strtolower($name), constant("$c::$name")), " ";
        }
        echo PHP_EOL, $this->console->color("bold on blue", $c::WHITE, $c::BOLD_BRIGHT, $c::BG_BLUE), " ",
            $this->console->color("underlined", null, $c::UNDERLINE), PHP_EOL;
        return 0;
    }

    public function checkAction($code = 0)
    {
        $code = (int) $code;
        echo $code === 0 ? $this->console->info("all good") : $this->console->warning("failing with $code"), PHP_EOL;
        return $code;
    }

    // Adds a user with the role "login", or sets a new password for one that
    // exists.  The password is read from standard input (never from the
    // command line, which other users of the machine can see) and stored as
    // the auth driver's password hash.
    public function adduserAction($name = "")
    {
        $name = trim((string) $name);
        $password = rtrim((string) fgets(STDIN), "\r\n");
        if ($name === "" || $password === "") {
            echo $this->console->error("Give a user name (--name=...) and a password on standard input"), PHP_EOL;
            return 2;
        }
        $hash = (new \Qon\Auth\Driver\Db())->hash($password);
        require_once dirname(__DIR__) . "/app/database.php";
        $pdo = example_db()->getClient();
        $pdo->prepare("INSERT INTO users (username, password) VALUES (?, ?) ON CONFLICT (username) DO UPDATE SET password = excluded.password")
            ->execute([$name, $hash]);
        $pdo->prepare("INSERT OR IGNORE INTO roles_users (user_id, role_id) SELECT users.id, roles.id FROM users, roles
                       WHERE users.username = ? AND roles.name = 'login'")->execute([$name]);
        echo $this->console->success("User $name can log in."), PHP_EOL;
        return 0;
    }
}
