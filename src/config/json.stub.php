<?php

/** @generate-class-entries */

namespace Qon\Config;

class Json extends \Qon\Config
{
}
