<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli;

class Task extends \Qon\Di\Access
{
}
