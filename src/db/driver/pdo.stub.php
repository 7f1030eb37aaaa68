<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Db\Driver;

class Pdo implements \Qon\Db\DbInterface
{
}
