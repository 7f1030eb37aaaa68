<?php

/** @generate-class-entries */

namespace Qon\Auth\Driver;

class File extends \Qon\Auth\Driver implements \Qon\Auth\Driver\DriverInterface
{
}
