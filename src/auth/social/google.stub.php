<?php

/** @generate-class-entries */

namespace Qon\Auth\Social;

class Google extends \Qon\Auth\Social\Adapter
{
}
