<?php

/** @generate-class-entries */

namespace Qon\Log\Driver;

class File extends \Qon\Log\Driver
{
}
