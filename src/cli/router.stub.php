<?php

/** @generate-class-entries */

namespace Qon\Cli;

class Router
{
}
