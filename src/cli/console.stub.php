<?php

/** @generate-class-entries */

namespace Qon\Cli;

class Console extends \Qon\Di\Access
{
}
