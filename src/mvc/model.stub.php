<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

abstract class Model extends \Qon\Arr implements \Serializable
{
    /** @return mixed */
    public function serialize() {}
    /**
     * @param mixed $data
     * @return mixed
     */
    public function unserialize($data) {}
    public function __serialize(): array {}
    public function __unserialize(array $data): void {}
}
