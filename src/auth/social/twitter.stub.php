<?php

/** @generate-class-entries */

namespace Qon\Auth\Social;

class Twitter extends \Qon\Auth\Social\Adapter
{
}
