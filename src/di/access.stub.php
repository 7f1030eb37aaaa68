<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Di;

class Access
{
    /** @var mixed */
    protected $di = null;
}
