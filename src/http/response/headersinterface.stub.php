<?php

/** @generate-class-entries */

namespace Qon\Http\Response;

interface HeadersInterface
{
    /** @return mixed */
    public function send();
}
