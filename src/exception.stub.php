<?php

/** @generate-class-entries */

namespace Qon;

class Exception extends \Exception
{
}
