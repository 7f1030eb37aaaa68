<?php

/** @generate-class-entries */

namespace Qon;

class Pagination extends \Qon\Arr
{
}
