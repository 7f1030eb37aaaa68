<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Social;

/**
 * Social login through Facebook (OAuth 2).
 */
class Facebook extends \Qon\Auth\Social\Adapter
{
    /**
     * Configures the adapter for the provider "facebook".
     *
     * @param mixed $config as the adapter base takes it
     * @throws \Qon\Exception when client_id, client_secret or redirect_uri is missing
     */
    public function __construct($config = []) {}
    /**
     * Returns the URL of the user's large profile picture.
     *
     * @return mixed the URL, or null
     */
    public function getImage() {}
    /**
     * Exchanges the code of the redirect for an access token and reads the user's profile.
     *
     * @return mixed true when a profile with an id was read
     */
    public function authenticate() {}
    /**
     * Returns the login endpoint and its query values.
     *
     * @return mixed ["auth_url" => URL, "auth_params" => values]
     */
    public function prepareAuthParams() {}
}
