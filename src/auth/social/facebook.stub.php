<?php

/** @generate-class-entries */

namespace Qon\Auth\Social;

class Facebook extends \Qon\Auth\Social\Adapter
{
}
