<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http\Request;

interface RequestInterface
{
    public function hasRequest(string $name): bool;
    public function hasPost(string $name): bool;
    public function hasGet(string $name): bool;
    public function hasServer(string $name): bool;
    public function isPost(): bool;
    public function isGet(): bool;
    public function isPut(): bool;
    public function isPatch(): bool;
    public function isHead(): bool;
    public function isDelete(): bool;
    public function isOptions(): bool;
    public function getMethod(): string;
    public function getUserAgent(): string;
    public function getHTTPReferer(): string;
    /**
     * @param mixed $filters
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getQuery(?string $key = null, $filters = null, $defaultValue = null, bool $allowEmpty = true);
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getFiles(?string $key = null, $defaultValue = null);
    /**
     * @param mixed $filters
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getPost(?string $key = null, $filters = null, $defaultValue = null, bool $allowEmpty = true);
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getServer(?string $key = null, $defaultValue = null);
}
