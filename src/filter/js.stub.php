<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Filter;

/**
 * The JavaScript minifier: removes comments and the white space that has no
 * meaning; each protected step may be replaced by a subclass.
 */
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

    /**
     * The output of the last pass.
     *
     * @return mixed the output of the last pass as stored
     */
    public function getOutput() {}

    /**
     * Minifies a script.
     *
     * @param string $js the script
     * @return mixed the minified text
     * @throws \Qon\Exception for an unterminated string, regular
     *   expression or comment
     */
    public function sanitize(string $js) {}

    /**
     * One step of the pass: output a character, copy a literal or skip.
     *
     * @param int $command the step (1, 2 or 3)
     * @return mixed nothing
     */
    protected function action(int $command) {}

    /**
     * The next character of the input.
     *
     * @return mixed the character, or null at the end
     */
    protected function get() {}

    /**
     * Whether a character can be part of a name.
     *
     * @param mixed $c the character, or null
     * @return mixed
     */
    protected function isAlphaNum($c) {}

    /**
     * Runs the pass over the whole input.
     *
     * @return mixed the output
     */
    protected function min() {}

    /**
     * The next character, comments removed.
     *
     * @return mixed the character, or null
     */
    protected function next() {}

    /**
     * The character after the last one read, without reading it.
     *
     * @return mixed the character, or null
     */
    protected function peek() {}
}
