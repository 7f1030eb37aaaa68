<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model\Users;

class Social extends \Qon\Mvc\Model
{
    /** @var mixed */
    protected $from = "user_social";
    /** @var mixed */
    protected $autoincrement = false;
    /** @var mixed */
    protected $userClass = "Qon\\Auth\\Driver\\Model\\Users";

    /** @return mixed */
    public function initialize() {}
    /** @return mixed */
    public function onConstruct() {}
}
