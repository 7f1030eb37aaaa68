<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Pagination extends \Qon\Arr
{
    /** @var mixed */
    protected $di = null;
    /** @var mixed */
    protected $tag = null;

    /** @return mixed */
    public function getDi() {}
    /** @return mixed */
    public function getTag() {}
    public function __construct(array $options = []) {}
    public function calculate(): Pagination {}
    /**
     * @param mixed $page
     * @param mixed $url
     * @param mixed $symbol
     * @return mixed
     */
    protected function prepareButton($page, $url = null, bool $active = false, $symbol = null) {}
    /**
     * @param mixed $url
     * @return mixed
     */
    public function minimal($url = null, array $parameters = []) {}
    /**
     * @param mixed $url
     * @return mixed
     */
    public function basic($url = null, array $parameters = []) {}
    /**
     * @param mixed $url
     * @return mixed
     */
    public function floating($url = null, array $parameters = [], int $countOut = 0, int $countIn = 2) {}
}
