<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Alnum extends \Qon\Validation\Validator
{
}
