<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Social;

/**
 * The base of the social login adapters: configuration, user information, the login URL and
 * the HTTP calls to the provider.
 */
abstract class Adapter implements \Qon\Auth\Social\SocialInterface
{
    /** @var int */
    public const GET = 0;
    /** @var int */
    public const POST = 1;

    /** @var mixed */
    protected $options = null;
    /** @var mixed */
    protected $accessToken = null;
    /** @var mixed */
    protected $clientId = null;
    /** @var mixed */
    protected $clientSecret = null;
    /** @var mixed */
    protected $redirectUri = null;
    /** @var mixed */
    protected $provider = null;
    /** @var mixed */
    protected $socialFieldsMap = null;
    /** @var mixed */
    protected $userInfo = null;
    /** @var string */
    protected $responseType = "code";

    /**
     * Sets the access token.
     *
     * @param mixed $accessToken the token, stored unchanged
     * @return mixed the adapter
     */
    public function setAccessToken($accessToken) {}
    /**
     * Returns the access token.
     *
     * @return mixed the stored token
     */
    public function getAccessToken() {}
    /**
     * Returns the provider's name.
     *
     * @return mixed the name, such as "google"
     */
    public function getProvider() {}
    /**
     * Returns the name of the query value that carries the provider's answer to the login.
     *
     * @return mixed the name
     */
    public function getResponseType() {}
    /**
     * Configures the adapter from config, or from the provider's entry of the "auth" configuration
     * section when config is empty.
     *
     * @param mixed $config client_id, client_secret, redirect_uri and the provider's further
     *   options
     * @throws \Qon\Exception when client_id, client_secret or redirect_uri is missing
     */
    public function __construct($config = []) {}
    /**
     * Reads a field of the user information through a getter name: getEmail() reads "email".
     *
     * @param string $name the method name
     * @param mixed $arguments element 0 is the default value
     * @return mixed the field's value, or null
     */
    public function __call(string $name, $arguments = null) {}
    /**
     * Tells whether the user information holds a field, after the provider's field map.
     *
     * @param string $key the field; null counts as ""
     * @return bool bool
     */
    public function has(string $key): bool {}
    /**
     * Returns a field of the user information, after the provider's field map.
     *
     * @param string $key the field; null counts as ""
     * @param mixed $defaultValue the value for an absent field
     * @return mixed the field's value, or the default
     */
    public function get(string $key, $defaultValue = null) {}
    /**
     * Returns the provider's login URL.
     *
     * @return mixed the URL
     */
    public function getAuthUrl() {}
    /**
     * Returns a configuration option, also when it holds null, or the default when it is absent.
     *
     * @param string $key the option's name; null counts as ""
     * @param mixed $defaultValue the value for an absent option
     * @return mixed the option's value
     */
    public function getOption(string $key, $defaultValue = null) {}
    /**
     * Sends one HTTP request to the provider, with its certificate verified.
     *
     * @param int $method GET (0) or POST (any other value)
     * @param string $url the URL; null counts as ""
     * @param array $params the query or form values
     * @param bool $parse whether to decode the answer as JSON
     * @return mixed the decoded answer (null when it is no JSON), or the raw body (false on a
     *   failed transfer)
     */
    protected function call(int $method, string $url, array $params = [], bool $parse = true) {}
}
