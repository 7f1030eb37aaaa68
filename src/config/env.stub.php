<?php

/** @generate-class-entries */

namespace Qon\Config;

class Env extends \Qon\Config\Ini
{
}
