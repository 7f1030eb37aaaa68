<?php

/** @generate-class-entries */

namespace Qon;

class Di extends \Qon\Arr
{
}
