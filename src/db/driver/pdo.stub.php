<?php

/** @generate-class-entries */

namespace Qon\Db\Driver;

class Pdo implements \Qon\Db\DbInterface
{
}
