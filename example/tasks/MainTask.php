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
}
