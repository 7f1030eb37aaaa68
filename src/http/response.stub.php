<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http;

class Response implements \Qon\Http\Response\ResponseInterface
{
}
