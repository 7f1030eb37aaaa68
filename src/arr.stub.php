<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * Implements \ArrayAccess, \Countable and \IteratorAggregate (added at
 * start-up, after offsetGet is marked #[\ReturnTypeWillChange]: it declares
 * no result type).
 */
class Arr
{
    /** @var mixed */
    protected $data = null;

    /** @return mixed */
    public function getData() {}
    public function __construct(array $data = []) {}
    public function has(string $key): bool {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function get(string $key, $defaultValue = null) {}
    /**
     * @param mixed $value
     * @return mixed
     */
    public function set(string $key, $value) {}
    /** @return mixed */
    public function merge(array $data) {}
    /** @return mixed */
    public function replace(array $data) {}
    public function all(): array {}
    public function only(array $keys, bool $strict = true): array {}
    /**
     * @param mixed $filters
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getValue(string $key, $filters = null, $defaultValue = null, bool $allowEmpty = false) {}
    public function setData(array $data = []): void {}
    public function keys(): array {}
    /** @return mixed */
    public function remove(string $key) {}
    /** @return mixed */
    public function clear() {}
    /** @tentative-return-type */
    public function count(): int {}
    /** @tentative-return-type */
    public function getIterator(): \ArrayIterator {}
    /**
     * @param mixed $path
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getPath($path, $defaultValue = null, string $delimiter = ".") {}
    public function toArray(): array {}
    /**
     * @tentative-return-type
     * @param mixed $offset
     */
    public function offsetExists($offset): bool {}
    /**
     * @param mixed $offset
     * @return mixed
     */
    public function offsetGet($offset) {}
    /**
     * @tentative-return-type
     * @param mixed $offset
     * @param mixed $value
     */
    public function offsetSet($offset, $value): void {}
    /**
     * @tentative-return-type
     * @param mixed $offset
     */
    public function offsetUnset($offset): void {}
    public function __isset(string $key): bool {}
    /**
     * @param mixed $key
     * @return mixed
     */
    public function __get($key) {}
    /** @param mixed $value */
    public function __set(string $key, $value): void {}
    /** @param mixed $key */
    public function __unset($key): void {}
}
