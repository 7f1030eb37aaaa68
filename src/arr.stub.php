<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * A key/value container around one protected array, `data`: keyed access,
 * bulk operations, array and property syntax, dotted-path lookup and filtered
 * reads. Operations built on has, get, set, remove and getData call them by
 * name, so a subclass that overrides one changes them all.
 *
 * Implements \ArrayAccess, \Countable and \IteratorAggregate (added at
 * start-up, after offsetGet is marked #[\ReturnTypeWillChange]: it declares
 * no result type).
 *
 * @implements-at-start-up \ArrayAccess \Countable \IteratorAggregate
 */
class Arr
{
    /** @var mixed */
    protected $data = null;

    /**
     * The container's array as stored.
     *
     * @return mixed the array in data
     */
    public function getData() {}

    /**
     * Makes a container holding the given array.
     *
     * @param array $data the entries (an empty array when left out)
     */
    public function __construct(array $data = []) {}

    /**
     * Whether the container has an entry under the key, also when the entry
     * holds null.
     *
     * @param string $key the key; an integer, float or boolean is taken in
     *   its string form, null as ""
     * @return bool true when the key is present
     */
    public function has(string $key): bool {}

    /**
     * The entry under the key, or a default when the key is absent.
     *
     * @param string $key the key; an integer, float or boolean is taken in
     *   its string form, null as ""
     * @param mixed $defaultValue what an absent key gives
     * @return mixed the entry (even when it holds null), or defaultValue
     */
    public function get(string $key, $defaultValue = null) {}

    /**
     * Stores a value under the key, replacing an earlier one.
     *
     * @param string $key the key; an integer, float or boolean is taken in
     *   its string form, null as ""
     * @param mixed $value any value
     * @return mixed the container
     */
    public function set(string $key, $value) {}

    /**
     * Stores every entry of an array through set(), in the array's order.
     *
     * @param array $data the entries to store
     * @return mixed the container
     */
    public function merge(array $data) {}

    /**
     * The same as merge().
     *
     * @param array $data the entries to store
     * @return mixed what merge() returns
     */
    public function replace(array $data) {}

    /**
     * Every entry, as getData() gives them.
     *
     * @return array the entries
     */
    public function all(): array {}

    /**
     * The entries under some keys, in the order of the keys.
     *
     * @param array $keys the keys wanted
     * @param bool $strict when true, keys that has() denies are left out;
     *   when false they are given as get() gives them
     * @return array a new array key => entry
     */
    public function only(array $keys, bool $strict = true): array {}

    /**
     * A filtered read: the entry under the key through the sanitiser of the
     * "filter" service.
     *
     * @param string $key the key; an integer, float or boolean is taken in
     *   its string form, null as ""
     * @param mixed $filters a sanitiser name, names joined by "|", or a
     *   list of names; a falsy value reads the entry unfiltered
     * @param mixed $defaultValue what an absent key, or an empty result,
     *   gives
     * @param bool $allowEmpty when true, an empty string or null result is
     *   returned as it is
     * @return mixed the filtered entry, or defaultValue
     * @throws \Qon\Exception when a sanitiser name is not supported
     */
    public function getValue(string $key, $filters = null, $defaultValue = null, bool $allowEmpty = false) {}

    /**
     * Replaces all entries at once, without calling set().
     *
     * @param array $data the new entries (an empty array when left out)
     * @return void nothing
     */
    public function setData(array $data = []): void {}

    /**
     * The keys of getData(), as a list.
     *
     * @return array the keys in order
     */
    public function keys(): array {}

    /**
     * Deletes the entry under the key; an absent key is no error.
     *
     * @param string $key the key; an integer, float or boolean is taken in
     *   its string form, null as ""
     * @return mixed the container
     */
    public function remove(string $key) {}

    /**
     * Deletes every entry.
     *
     * @return mixed the container
     */
    public function clear() {}

    /**
     * The number of entries of getData().
     *
     * @tentative-return-type
     * @return int the count (0 when getData() gives no array)
     */
    public function count(): int {}

    /**
     * An iterator over the entries of getData().
     *
     * @tentative-return-type
     * @return \ArrayIterator a new iterator
     */
    public function getIterator(): \ArrayIterator {}

    /**
     * Looks a value up by a path into nested arrays, such as "db.host" or
     * "users.*.email".
     *
     * @param mixed $path the path as text (the whole text is tried as one
     *   key first) or as a list of segments; "*" walks every nested array
     * @param mixed $defaultValue what a path that leads nowhere gives
     * @param string $delimiter the text between the segments of a path
     *   given as text
     * @return mixed the value found, the list of values a "*" collects, or
     *   defaultValue
     * @throws \Exception "The argument is not initialized or iterable()"
     *   when a "*" meets a value that cannot be walked
     */
    public function getPath($path, $defaultValue = null, string $delimiter = ".") {}

    /**
     * The entries as a plain array, nested containers turned into arrays as
     * well.
     *
     * @return array the array
     */
    public function toArray(): array {}

    /**
     * Array syntax: isset($container[$offset]), through has().
     *
     * @tentative-return-type
     * @param mixed $offset the key; null stands for ""
     * @return bool whether has() answers true
     */
    public function offsetExists($offset): bool {}

    /**
     * Array syntax: $container[$offset], through get().
     *
     * @param mixed $offset the key; null stands for ""
     * @return mixed what get() returns (null for an absent key)
     */
    public function offsetGet($offset) {}

    /**
     * Array syntax: $container[$offset] = $value, through set().
     *
     * @tentative-return-type
     * @param mixed $offset the key; null ($container[] = ...) stands for
     *   ""
     * @param mixed $value the value to store
     * @return void nothing
     */
    public function offsetSet($offset, $value): void {}

    /**
     * Array syntax: unset($container[$offset]), through remove().
     *
     * @tentative-return-type
     * @param mixed $offset the key; null stands for ""
     * @return void nothing
     */
    public function offsetUnset($offset): void {}

    /**
     * Property syntax: isset($container->key), through has().
     *
     * @param string $key the property name
     * @return bool whether has() answers true
     */
    public function __isset(string $key): bool {}

    /**
     * Property syntax: $container->key reads a real property of that name, or
     * the entry through get().
     *
     * @param mixed $key the property name
     * @return mixed the property or the entry
     */
    public function __get($key) {}

    /**
     * Property syntax: $container->key = $value writes a real property of
     * that name, or the entry through set().
     *
     * @param string $key the property name
     * @param mixed $value the value to store
     * @return void nothing
     */
    public function __set(string $key, $value): void {}

    /**
     * Property syntax: unset($container->key), through remove().
     *
     * @param mixed $key the property name
     * @return void nothing
     */
    public function __unset($key): void {}
}
