<?php

/** @generate-class-entries */

namespace Qon\Db\Driver;

class Mongodb implements \Qon\Db\DbInterface
{
}
