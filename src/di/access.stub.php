<?php

/** @generate-class-entries */

namespace Qon\Di;

class Access
{
    /** @var mixed */
    protected $di = null;
}
