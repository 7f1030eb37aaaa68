<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Parser;

class Std implements \Qon\Mvc\Route\Parser\ParserInterface
{
}
