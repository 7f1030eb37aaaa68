<?php

/** @generate-class-entries */

namespace Qon\Mvc\Route\DataGenerator;

class GroupCount extends \Qon\Mvc\Route\DataGenerator\Regex
{
}
