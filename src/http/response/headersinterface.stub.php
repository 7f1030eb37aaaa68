<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http\Response;

/**
 * What the response needs of a header bag.
 */
interface HeadersInterface
{
    /**
     * Sends the headers.
     *
     * @return mixed
     */
    public function send();
}
