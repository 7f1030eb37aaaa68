<?php

/** @generate-class-entries */

namespace Qon\Cli;

class Task extends \Qon\Di\Access
{
}
