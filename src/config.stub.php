<?php

/** @generate-class-entries */

namespace Qon;

class Config extends \Qon\Arr
{
}
