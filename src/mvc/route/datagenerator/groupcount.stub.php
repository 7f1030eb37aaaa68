<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\DataGenerator;

/**
 * The data generator whose combined expressions tell the matched route by the
 * number of groups.
 */
class GroupCount extends \Qon\Mvc\Route\DataGenerator\Regex
{
    /**
     * How many routes one combined expression holds.
     *
     * @return mixed 10
     */
    protected function getApproxChunkSize() {}

    /**
     * Combines some variable routes into one expression, padding each with
     * empty groups.
     *
     * @param mixed $regexToRoutesMap route expression => route
     * @return mixed the chunk
     */
    public function processChunk($regexToRoutesMap) {}
}
