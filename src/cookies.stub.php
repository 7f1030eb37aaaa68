<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Cookies
{
    /** @var mixed */
    protected $di = null;
    /** @var mixed */
    protected $salt = null;
    /** @var mixed */
    protected $expiration = 0;
    /** @var mixed */
    protected $path = "/";
    /** @var mixed */
    protected $domain = null;
    /** @var mixed */
    protected $secure = false;
    /** @var mixed */
    protected $httpOnly = false;
    /** @var mixed */
    protected $encrypt = true;

    /** @return mixed */
    public function getSalt() {}
    /**
     * @param mixed $salt
     * @return mixed
     */
    public function setSalt($salt) {}
    /** @return mixed */
    public function getExpiration() {}
    /**
     * @param mixed $expiration
     * @return mixed
     */
    public function setExpiration($expiration) {}
    /** @return mixed */
    public function getPath() {}
    /**
     * @param mixed $path
     * @return mixed
     */
    public function setPath($path) {}
    /** @return mixed */
    public function getDomain() {}
    /**
     * @param mixed $domain
     * @return mixed
     */
    public function setDomain($domain) {}
    /** @return mixed */
    public function getSecure() {}
    /**
     * @param mixed $secure
     * @return mixed
     */
    public function setSecure($secure) {}
    /** @return mixed */
    public function getHttpOnly() {}
    /**
     * @param mixed $httpOnly
     * @return mixed
     */
    public function setHttpOnly($httpOnly) {}
    /** @return mixed */
    public function getEncrypt() {}
    /**
     * @param mixed $encrypt
     * @return mixed
     */
    public function setEncrypt($encrypt) {}
    public function __construct(?string $salt = null) {}
    /** @return mixed */
    public function has(string $key) {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function get(string $key, $defaultValue = null) {}
    /** @return mixed */
    public function set(string $key, string $value, int $lifetime = 0) {}
    /** @return mixed */
    public function remove(string $key) {}
    /**
     * @param mixed $name
     * @param mixed $value
     * @return mixed
     */
    public function salt($name, $value) {}
    /** @return mixed */
    protected function setcookie(string $name, string $value, int $expire, string $path, string $domain, bool $secure, bool $httpOnly) {}
}
