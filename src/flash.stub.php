<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * Flash messages: kept in the session by type until they are shown once,
 * rendered as alert boxes or plain lines. They are HTML: escape user input
 * put into them.
 */
class Flash
{
    /** @var mixed */
    protected $session = null;
    /** @var mixed */
    protected $tag = null;
    /** @var mixed */
    protected $options = null;

    /**
     * Sets the options.
     *
     * @param mixed $options the options ("html", "session_key", class
     *   names and the close button)
     * @return mixed the object itself
     */
    public function setOptions($options) {}

    /**
     * Makes the flash messages of the default container.
     *
     * @param array $options options replacing the defaults
     */
    public function __construct(array $options = []) {}

    /**
     * One option.
     *
     * @param string $key the option name
     * @param mixed $defaultValue what an absent option gives
     * @return mixed the option, or defaultValue
     */
    public function getOption(string $key, $defaultValue = null) {}

    /**
     * Every message kept, rendered by type.
     *
     * @param bool $remove whether the messages are removed from the
     *   session afterwards
     * @return mixed the HTML
     */
    public function getMessages(bool $remove = true) {}

    /**
     * Renders messages of one type.
     *
     * @param string $type the type, such as "success"
     * @param mixed $messages one message or a list
     * @return mixed the HTML
     */
    public function getMessage(string $type, $messages) {}

    /**
     * Keeps a message of a type for the next page.
     *
     * @param string $type the type
     * @param string $message the message (HTML)
     * @return mixed the object itself
     */
    public function message(string $type, string $message) {}

    /**
     * Keeps a message of the type "success".
     *
     * @param string $message the message
     * @return mixed the object itself
     */
    public function success(string $message) {}

    /**
     * Keeps a message of the type "success".
     *
     * @param string $message the message
     * @return mixed the object itself
     */
    public function ok(string $message) {}

    /**
     * Keeps a message of the type "info".
     *
     * @param string $message the message
     * @return mixed the object itself
     */
    public function info(string $message) {}

    /**
     * Keeps a message of the type "info".
     *
     * @param string $message the message
     * @return mixed the object itself
     */
    public function notice(string $message) {}

    /**
     * Keeps a message of the type "warning".
     *
     * @param string $message the message
     * @return mixed the object itself
     */
    public function warning(string $message) {}

    /**
     * Keeps a message of the type "warning".
     *
     * @param string $message the message
     * @return mixed the object itself
     */
    public function alert(string $message) {}

    /**
     * Keeps a message of the type "danger".
     *
     * @param string $message the message
     * @return mixed the object itself
     */
    public function danger(string $message) {}

    /**
     * Keeps a message of the type "danger".
     *
     * @param string $message the message
     * @return mixed the object itself
     */
    public function error(string $message) {}
}
