<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Social;

/**
 * Social login through Google (OAuth 2).
 */
class Google extends \Qon\Auth\Social\Adapter
{
    /**
     * Configures the adapter for the provider "google".
     *
     * @param mixed $config as the adapter base takes it
     * @throws \Qon\Exception when client_id, client_secret or redirect_uri is missing
     */
    public function __construct($config = []) {}
    /**
     * Returns the user's birthday as day.month.year.
     *
     * @return mixed the "d.m.Y" text, or null
     */
    public function getBirthday() {}
    /**
     * Exchanges the code of the redirect for an access token and reads the user's profile.
     *
     * @return mixed true when a profile was read
     */
    public function authenticate() {}
    /**
     * Returns the authorization page and its query values.
     *
     * @return mixed ["auth_url" => URL, "auth_params" => values]
     */
    public function prepareAuthParams() {}
}
