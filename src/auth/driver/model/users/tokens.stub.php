<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model\Users;

/**
 * A remember-me token (table user_tokens); expired tokens are removed now and then.
 */
class Tokens extends \Qon\Mvc\Model
{
    /** @var mixed */
    protected $from = "user_tokens";
    /** @var mixed */
    protected $userClass = "Qon\\Auth\\Driver\\Model\\Users";

    /**
     * Declares the relation User, sometimes removes expired tokens, and deletes this token when it
     * has expired.
     *
     * @return mixed null
     */
    public function initialize() {}
    /**
     * Inserts the token with a freshly generated token text.
     *
     * @param mixed $fields the fields to write, as the model base takes them
     * @param \Qon\Validation|null $extra not used
     * @return mixed the insert's result
     */
    public function create($fields = [], ?\Qon\Validation $extra = null) {}
    /**
     * Deletes every token whose expiry has passed.
     *
     * @return mixed the delete's result
     */
    public function deleteExpired() {}
    /**
     * Writes the token back with a freshly generated token text.
     *
     * @param mixed $fields the fields to write, as the model base takes them
     * @param \Qon\Validation|null $extra not used
     * @return mixed the update's result
     */
    public function update($fields = [], ?\Qon\Validation $extra = null) {}
    /**
     * Returns a random token text that no stored token holds.
     *
     * @return string 32 lower-case hexadecimal characters
     */
    protected function generate(): string {}
}
