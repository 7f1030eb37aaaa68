<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Length extends \Qon\Validation\Validator
{
}
