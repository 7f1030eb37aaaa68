<?php

/** @generate-class-entries */

namespace Qon\Http\Response;

interface ResponseInterface
{
}
