<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model\Users;

class Tokens extends \Qon\Mvc\Model
{
    /** @var mixed */
    protected $from = "user_tokens";
    /** @var mixed */
    protected $userClass = "Qon\\Auth\\Driver\\Model\\Users";

    /** @return mixed */
    public function initialize() {}
    /**
     * @param mixed $fields
     * @return mixed
     */
    public function create($fields = [], ?\Qon\Validation $extra = null) {}
    /** @return mixed */
    public function deleteExpired() {}
    /**
     * @param mixed $fields
     * @return mixed
     */
    public function update($fields = [], ?\Qon\Validation $extra = null) {}
    protected function generate(): string {}
}
