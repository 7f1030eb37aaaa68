<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli;

/**
 * The base of an application's console tasks; the container's services read as its properties.
 */
class Task extends \Qon\Di\Access
{
}
