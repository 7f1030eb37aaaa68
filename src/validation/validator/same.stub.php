<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Same extends \Qon\Validation\Validator
{
}
