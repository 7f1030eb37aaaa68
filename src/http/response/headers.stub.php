<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http\Response;

/**
 * The header bag of a response.
 */
class Headers extends \Qon\Arr implements \Qon\Http\Response\HeadersInterface
{
    /**
     * Sends every header with PHP's header(), unless headers were sent
     * already.
     *
     * @return bool true when they were sent
     */
    public function send(): bool {}
}
