<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Db\Driver;

class Mongodb implements \Qon\Db\DbInterface
{
}
