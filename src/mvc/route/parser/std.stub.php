<?php

/** @generate-class-entries */

namespace Qon\Mvc\Route\Parser;

class Std implements \Qon\Mvc\Route\Parser\ParserInterface
{
}
