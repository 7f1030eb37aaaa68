<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Social;

class Twitter extends \Qon\Auth\Social\Adapter
{
}
