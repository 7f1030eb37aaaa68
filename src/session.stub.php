<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * The session: a container whose entries are those of $_SESSION.
 */
class Session extends \Qon\Arr
{
    /** @var bool */
    protected $started = false;

    /**
     * Starts the session.
     */
    public function __construct() {}

    /**
     * Starts the session when it is not active yet and headers can still be
     * sent.
     *
     * @return mixed whether the session is usable
     */
    public function start() {}

    /**
     * Whether the session is usable, starting it when asked.
     *
     * @param bool $autoStart whether to start it
     * @return mixed
     */
    public function isStarted(bool $autoStart = true) {}

    /**
     * The session id.
     *
     * @return mixed what session_id() returns
     */
    public function getId() {}

    /**
     * Gives the session a new id, keeping its data.
     *
     * @return mixed what session_regenerate_id() returns
     */
    public function regenerate() {}

    /**
     * Destroys the stored session; $_SESSION keeps its contents.
     *
     * @return mixed what session_destroy() returns
     */
    public function destroy() {}

    /**
     * Whether $_SESSION has an element under the key, also when it holds
     * null.
     *
     * @param string $key the key; scalars are taken in their string form,
     *   null as ""
     * @return bool true when present
     */
    public function has(string $key): bool {}

    /**
     * The element of $_SESSION under the key, or a default.
     *
     * @param string $key the key; scalars are taken in their string form,
     *   null as ""
     * @param mixed $defaultValue what an absent key gives
     * @param bool $required accepted; an absent key gives defaultValue
     *   either way
     * @return mixed the element, or defaultValue
     */
    public function get(string $key, $defaultValue = null, bool $required = false) {}

    /**
     * Stores a value in $_SESSION.
     *
     * @param string $key the key; scalars are taken in their string form,
     *   null as ""
     * @param mixed $value any value
     * @return mixed the session
     */
    public function set(string $key, $value) {}

    /**
     * Removes an element from $_SESSION; an absent key is no error.
     *
     * @param string $key the key; scalars are taken in their string form,
     *   null as ""
     * @return mixed the session
     */
    public function remove(string $key) {}

    /**
     * The $_SESSION array.
     *
     * @return mixed the array
     */
    public function getData() {}
}
