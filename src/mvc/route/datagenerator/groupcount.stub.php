<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\DataGenerator;

class GroupCount extends \Qon\Mvc\Route\DataGenerator\Regex
{
    /** @return mixed */
    protected function getApproxChunkSize() {}
    /**
     * @param mixed $regexToRoutesMap
     * @return mixed
     */
    public function processChunk($regexToRoutesMap) {}
}
