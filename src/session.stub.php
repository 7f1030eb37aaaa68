<?php

/** @generate-class-entries */

namespace Qon;

class Session extends \Qon\Arr
{
}
