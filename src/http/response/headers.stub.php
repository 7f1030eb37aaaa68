<?php

/** @generate-class-entries */

namespace Qon\Http\Response;

class Headers extends \Qon\Arr implements \Qon\Http\Response\HeadersInterface
{
}
