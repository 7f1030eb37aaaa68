<?php
namespace Plain;

class HelloController
{
    public function say(string $name): string { return "Hello, $name!"; }
}
