<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http;

class Request extends \Qon\Arr implements \Qon\Http\Request\RequestInterface
{
}
