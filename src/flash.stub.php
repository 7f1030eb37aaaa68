<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Flash
{
    /** @var mixed */
    protected $session = null;
    /** @var mixed */
    protected $tag = null;
    /** @var mixed */
    protected $options = null;

    /**
     * @param mixed $options
     * @return mixed
     */
    public function setOptions($options) {}
    public function __construct(array $options = []) {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getOption(string $key, $defaultValue = null) {}
    /** @return mixed */
    public function getMessages(bool $remove = true) {}
    /**
     * @param mixed $messages
     * @return mixed
     */
    public function getMessage(string $type, $messages) {}
    /** @return mixed */
    public function message(string $type, string $message) {}
    /** @return mixed */
    public function success(string $message) {}
    /** @return mixed */
    public function ok(string $message) {}
    /** @return mixed */
    public function info(string $message) {}
    /** @return mixed */
    public function notice(string $message) {}
    /** @return mixed */
    public function warning(string $message) {}
    /** @return mixed */
    public function alert(string $message) {}
    /** @return mixed */
    public function danger(string $message) {}
    /** @return mixed */
    public function error(string $message) {}
}
