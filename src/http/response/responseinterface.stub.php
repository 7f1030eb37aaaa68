<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Http\Response;

/**
 * Marks the response classes.
 */
interface ResponseInterface
{
}
