<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http;

/**
 * The HTTP request: the request data ($_REQUEST) as a container, with bags
 * over the query, form, server and file data.
 */
class Request extends \Qon\Arr implements \Qon\Http\Request\RequestInterface
{
    /** @var mixed */
    protected $files = null;
    /** @var mixed */
    protected $get = null;
    /** @var mixed */
    protected $post = null;
    /** @var mixed */
    protected $server = null;

    /**
     * Reads the request: bags over the query, form, server and file data, and
     * the request data itself.
     */
    public function __construct() {}

    /**
     * Whether the request data ($_REQUEST) has the name, also when it holds
     * null.
     *
     * @param string $name the entry name
     * @return bool true when present
     */
    public function hasRequest(string $name): bool {}

    /**
     * Whether the form data ($_POST) has the name.
     *
     * @param string $name the entry name
     * @return bool true when present
     */
    public function hasPost(string $name): bool {}

    /**
     * Whether the query data ($_GET) has the name.
     *
     * @param string $name the entry name
     * @return bool true when present
     */
    public function hasGet(string $name): bool {}

    /**
     * Whether the server data ($_SERVER) has the name.
     *
     * @param string $name the entry name
     * @return bool true when present
     */
    public function hasServer(string $name): bool {}

    /**
     * Whether the uploaded files ($_FILES) have the name.
     *
     * @param string $name the entry name
     * @return bool true when present
     */
    public function hasFile(string $name): bool {}

    /**
     * Whether getMethod() is "POST".
     *
     * @return bool
     */
    public function isPost(): bool {}

    /**
     * Whether getMethod() is "GET".
     *
     * @return bool
     */
    public function isGet(): bool {}

    /**
     * Whether getMethod() is "PUT".
     *
     * @return bool
     */
    public function isPut(): bool {}

    /**
     * Whether getMethod() is "PATCH".
     *
     * @return bool
     */
    public function isPatch(): bool {}

    /**
     * Whether getMethod() is "HEAD".
     *
     * @return bool
     */
    public function isHead(): bool {}

    /**
     * Whether getMethod() is "DELETE".
     *
     * @return bool
     */
    public function isDelete(): bool {}

    /**
     * Whether getMethod() is "OPTIONS".
     *
     * @return bool
     */
    public function isOptions(): bool {}

    /**
     * Whether the request says it was made by XMLHttpRequest (the
     * X-Requested-With header).
     *
     * @return bool
     */
    public function isAjax(): bool {}

    /**
     * The request method.
     *
     * @return string REQUEST_METHOD of the server data, "" when there is
     *   none
     */
    public function getMethod(): string {}

    /**
     * The client's user-agent text.
     *
     * @return string HTTP_USER_AGENT, "" when there is none
     */
    public function getUserAgent(): string {}

    /**
     * The referring page.
     *
     * @return string HTTP_REFERER, "" when there is none
     */
    public function getHTTPReferer(): string {}

    /**
     * The client's address: REMOTE_ADDR, or, when the caller trusts them, a
     * valid address from the Client-IP or X-Forwarded-For headers first.
     *
     * @param bool $trustForwardedHeader whether the forwarding headers
     *   (which any client can send) are read
     * @return string|null the address, or null when there is none
     */
    public function getClientAddress(bool $trustForwardedHeader = false): ?string {}

    /**
     * A filtered entry of the query data, or the whole bag.
     *
     * @param string|null $key the entry name; null (or leaving it out)
     *   gives the whole bag
     * @param mixed $filters sanitiser names, as Qon\Arr::getValue() takes
     *   them
     * @param mixed $defaultValue what an absent entry gives
     * @param bool $allowEmpty when false, an empty result gives
     *   defaultValue
     * @return mixed the entry, or the bag
     */
    public function getQuery(?string $key = null, $filters = null, $defaultValue = null, bool $allowEmpty = true) {}

    /**
     * A filtered entry of the form data, or the whole bag.
     *
     * @param string|null $key the entry name; null (or leaving it out)
     *   gives the whole bag
     * @param mixed $filters sanitiser names, as Qon\Arr::getValue() takes
     *   them
     * @param mixed $defaultValue what an absent entry gives
     * @param bool $allowEmpty when false, an empty result gives
     *   defaultValue
     * @return mixed the entry, or the bag
     */
    public function getPost(?string $key = null, $filters = null, $defaultValue = null, bool $allowEmpty = true) {}

    /**
     * An entry of the server data, or the whole bag.
     *
     * @param string|null $key the entry name; null (or leaving it out)
     *   gives the whole bag
     * @param mixed $defaultValue what an absent entry gives
     * @return mixed the entry, or the bag
     */
    public function getServer(?string $key = null, $defaultValue = null) {}

    /**
     * An entry of the uploaded files, or the whole bag.
     *
     * @param string|null $key the entry name; null (or leaving it out)
     *   gives the whole bag
     * @param mixed $defaultValue what an absent entry gives
     * @return mixed the entry, or the bag
     */
    public function getFiles(?string $key = null, $defaultValue = null) {}
}
