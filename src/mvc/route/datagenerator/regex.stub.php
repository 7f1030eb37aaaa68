<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\DataGenerator;

abstract class Regex implements \Qon\Mvc\Route\DataGenerator\DataGeneratorInterface
{
}
