<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Social;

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
     * @param mixed $accessToken
     * @return mixed
     */
    public function setAccessToken($accessToken) {}
    /** @return mixed */
    public function getAccessToken() {}
    /** @return mixed */
    public function getProvider() {}
    /** @return mixed */
    public function getResponseType() {}
    /** @param mixed $config */
    public function __construct($config = []) {}
    /**
     * @param mixed $arguments
     * @return mixed
     */
    public function __call(string $name, $arguments = null) {}
    public function has(string $key): bool {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function get(string $key, $defaultValue = null) {}
    /** @return mixed */
    public function getAuthUrl() {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getOption(string $key, $defaultValue = null) {}
    /** @return mixed */
    protected function call(int $method, string $url, array $params = [], bool $parse = true) {}
}
