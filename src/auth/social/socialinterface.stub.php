<?php

/** @generate-class-entries */

namespace Qon\Auth\Social;

interface SocialInterface
{
    /** @return mixed */
    public function authenticate();
}
