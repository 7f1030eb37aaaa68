<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Social;

/**
 * Social login through Twitter (OAuth 1.0a, HMAC-SHA1 signatures).
 */
class Twitter extends \Qon\Auth\Social\Adapter
{
    /**
     * Configures the adapter for the provider "twitter".
     *
     * @param mixed $config as the adapter base takes it
     * @throws \Qon\Exception when client_id, client_secret or redirect_uri is missing
     */
    public function __construct($config = []) {}
    /**
     * Returns the URL of the user's public profile page.
     *
     * @return mixed the URL, or null
     */
    public function getSocialPage() {}
    /**
     * Returns the user's picture URL without its "_normal" parts.
     *
     * @return mixed the URL, or null
     */
    public function getImage() {}
    /**
     * Exchanges the token of the redirect for an access token and reads the user's profile.
     *
     * @return mixed true when a profile was read
     */
    public function authenticate() {}
    /**
     * Asks the provider for temporary credentials and returns the authorization page with its
     * token.
     *
     * @return mixed ["auth_url" => URL, "auth_params" => ["oauth_token" => token]]
     */
    public function prepareAuthParams() {}
    /**
     * Signs one request and returns its query values.
     *
     * @param string $url the request URL; null counts as ""
     * @param mixed $params the request's own values
     * @param string $oauthToken the token secret to sign with
     * @param string $type the HTTP method named in the signature
     * @return mixed the signed values
     */
    private function prepareUrlParams(string $url, $params = [], string $oauthToken = "", string $type = "GET") {}
}
