<?php

/** @generate-class-entries */

namespace Qon\Http;

class Request extends \Qon\Arr implements \Qon\Http\Request\RequestInterface
{
}
