<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Social;

/**
 * A social login adapter.
 */
interface SocialInterface
{
    /**
     * Completes the provider login in the request that reached the redirect URI.
     *
     * @return mixed true on success, false otherwise
     */
    public function authenticate();
}
