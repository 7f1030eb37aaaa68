<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver;

class File extends \Qon\Auth\Driver implements \Qon\Auth\Driver\DriverInterface
{
}
