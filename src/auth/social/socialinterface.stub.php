<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Social;

interface SocialInterface
{
    /** @return mixed */
    public function authenticate();
}
