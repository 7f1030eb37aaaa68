<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model\Users;

/**
 * A user's account at a social provider (table user_social), keyed by social_id and type.
 */
class Social extends \Qon\Mvc\Model
{
    /** @var mixed */
    protected $from = "user_social";
    /** @var mixed */
    protected $autoincrement = false;
    /** @var mixed */
    protected $userClass = "Qon\\Auth\\Driver\\Model\\Users";

    /**
     * Declares the relation User.
     *
     * @return mixed null
     */
    public function initialize() {}
    /**
     * Sets the primary key to social_id and type.
     *
     * @return mixed null
     */
    public function onConstruct() {}
}
