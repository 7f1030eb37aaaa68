<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Log\Driver;

class File extends \Qon\Log\Driver
{
}
