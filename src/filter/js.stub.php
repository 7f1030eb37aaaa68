<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Filter;

class Js
{
    /** @var int */
    const ORD_LF = 10;
    /** @var int */
    const ORD_SPACE = 32;
    /** @var int */
    const ACTION_KEEP_A = 1;
    /** @var int */
    const ACTION_DELETE_A = 2;
    /** @var int */
    const ACTION_DELETE_A_B = 3;

    /** @var mixed */
    protected $a = "";
    /** @var mixed */
    protected $b = "";
    /** @var mixed */
    protected $input = "";
    /** @var mixed */
    protected $inputIndex = 0;
    /** @var mixed */
    protected $inputLength = 0;
    /** @var mixed */
    protected $lookAhead = null;
    /** @var mixed */
    protected $output = "";

    /** @return mixed */
    public function getOutput() {}

    /** @return mixed */
    public function sanitize(string $js) {}

    /** @return void */
    protected function action(int $command) {}

    /** @return mixed */
    protected function get() {}

    /**
     * @param mixed $c
     * @return bool
     */
    protected function isAlphaNum($c) {}

    /** @return mixed */
    protected function min() {}

    /** @return mixed */
    protected function next() {}

    /** @return mixed */
    protected function peek() {}
}
