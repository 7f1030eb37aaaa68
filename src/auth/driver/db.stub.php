<?php

/** @generate-class-entries */

namespace Qon\Auth\Driver;

class Db extends \Qon\Auth\Driver implements \Qon\Auth\Driver\DriverInterface
{
}
