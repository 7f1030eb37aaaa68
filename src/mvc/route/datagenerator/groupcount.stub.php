<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\DataGenerator;

class GroupCount extends \Qon\Mvc\Route\DataGenerator\Regex
{
}
