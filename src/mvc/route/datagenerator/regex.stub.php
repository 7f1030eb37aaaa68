<?php

/** @generate-class-entries */

namespace Qon\Mvc\Route\DataGenerator;

abstract class Regex implements \Qon\Mvc\Route\DataGenerator\DataGeneratorInterface
{
}
