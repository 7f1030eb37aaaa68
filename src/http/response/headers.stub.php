<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http\Response;

class Headers extends \Qon\Arr implements \Qon\Http\Response\HeadersInterface
{
    public function send(): bool {}
}
