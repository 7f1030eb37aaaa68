<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http;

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

    public function __construct() {}
    public function hasRequest(string $name): bool {}
    public function hasPost(string $name): bool {}
    public function hasGet(string $name): bool {}
    public function hasServer(string $name): bool {}
    public function hasFile(string $name): bool {}
    public function isPost(): bool {}
    public function isGet(): bool {}
    public function isPut(): bool {}
    public function isPatch(): bool {}
    public function isHead(): bool {}
    public function isDelete(): bool {}
    public function isOptions(): bool {}
    public function isAjax(): bool {}
    public function getMethod(): string {}
    public function getUserAgent(): string {}
    public function getHTTPReferer(): string {}
    public function getClientAddress(bool $trustForwardedHeader = false): ?string {}
    /**
     * @param mixed $filters
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getQuery(?string $key = null, $filters = null, $defaultValue = null, bool $allowEmpty = true) {}
    /**
     * @param mixed $filters
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getPost(?string $key = null, $filters = null, $defaultValue = null, bool $allowEmpty = true) {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getServer(?string $key = null, $defaultValue = null) {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getFiles(?string $key = null, $defaultValue = null) {}
}
