<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * Signed cookies: every value carries a signature made from the salt and the
 * user agent, so a changed value reads as absent; values may also be
 * encrypted with the "crypt" service.
 */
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

    /**
     * The salt.
     *
     * @return mixed the salt as stored
     */
    public function getSalt() {}

    /**
     * Sets the salt of the signatures.
     *
     * @param mixed $salt the salt
     * @return mixed the object
     */
    public function setSalt($salt) {}

    /**
     * The expiry used when set() is given none.
     *
     * @return mixed the expiry used when set() is given none as stored
     */
    public function getExpiration() {}

    /**
     * Sets the expiry used when set() is given none.
     *
     * @param mixed $expiration a Unix time
     * @return mixed the object
     */
    public function setExpiration($expiration) {}

    /**
     * The cookie path.
     *
     * @return mixed the cookie path as stored
     */
    public function getPath() {}

    /**
     * Sets the cookie path.
     *
     * @param mixed $path the path
     * @return mixed the object
     */
    public function setPath($path) {}

    /**
     * The cookie domain.
     *
     * @return mixed the cookie domain as stored
     */
    public function getDomain() {}

    /**
     * Sets the cookie domain.
     *
     * @param mixed $domain the domain
     * @return mixed the object
     */
    public function setDomain($domain) {}

    /**
     * The secure flag.
     *
     * @return mixed the secure flag as stored
     */
    public function getSecure() {}

    /**
     * Sets whether cookies are sent over HTTPS only.
     *
     * @param mixed $secure the flag
     * @return mixed the object
     */
    public function setSecure($secure) {}

    /**
     * The HTTP-only flag.
     *
     * @return mixed the HTTP-only flag as stored
     */
    public function getHttpOnly() {}

    /**
     * Sets whether scripts in the page may not read the cookies.
     *
     * @param mixed $httpOnly the flag
     * @return mixed the object
     */
    public function setHttpOnly($httpOnly) {}

    /**
     * The encryption flag.
     *
     * @return mixed the encryption flag as stored
     */
    public function getEncrypt() {}

    /**
     * Sets whether values are encrypted with the "crypt" service.
     *
     * @param mixed $encrypt the flag
     * @return mixed the object
     */
    public function setEncrypt($encrypt) {}

    /**
     * Makes the cookie jar of the default container.
     *
     * @param string|null $salt the salt of the signatures ("" when none is
     *   given)
     */
    public function __construct(?string $salt = null) {}

    /**
     * Whether a cookie of that name was sent (its signature is not checked).
     *
     * @param string $key the cookie name
     * @return mixed true when present
     */
    public function has(string $key) {}

    /**
     * The value of a cookie whose signature matches; a cookie that does not
     * match is removed.
     *
     * @param string $key the cookie name
     * @param mixed $defaultValue what a missing or altered cookie gives
     * @return mixed the value, or defaultValue
     * @throws \Qon\Exception "A valid cookie salt is required." when no
     *   salt is set
     */
    public function get(string $key, $defaultValue = null) {}

    /**
     * Sets a signed (and, when asked, encrypted) cookie.
     *
     * @param string $key the cookie name
     * @param string $value the value
     * @param int $lifetime the expiry as a Unix time; 0 uses the
     *   expiration property
     * @return mixed what setcookie() returns
     * @throws \Qon\Exception "A valid cookie salt is required." when no
     *   salt is set
     */
    public function set(string $key, string $value, int $lifetime = 0) {}

    /**
     * Removes a cookie, here and in the client.
     *
     * @param string $key the cookie name
     * @return mixed what setcookie() returns
     */
    public function remove(string $key) {}

    /**
     * The signature of a cookie value.
     *
     * @param mixed $name the cookie name
     * @param mixed $value the value
     * @return mixed 40 lower-case hexadecimal digits
     * @throws \Qon\Exception "A valid cookie salt is required." when no
     *   salt is set
     */
    public function salt($name, $value) {}

    /**
     * Writes one cookie with PHP's setcookie().
     *
     * @param string $name the cookie name
     * @param string $value the value
     * @param int $expire the expiry as a Unix time
     * @param string $path the path
     * @param string $domain the domain
     * @param bool $secure HTTPS only
     * @param bool $httpOnly hidden from scripts
     * @return mixed what setcookie() returns
     */
    protected function setcookie(string $name, string $value, int $expire, string $path, string $domain, bool $secure, bool $httpOnly) {}
}
