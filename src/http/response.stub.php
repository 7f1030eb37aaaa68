<?php

/** @generate-class-entries */

namespace Qon\Http;

class Response implements \Qon\Http\Response\ResponseInterface
{
}
