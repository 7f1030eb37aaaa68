<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Between extends \Qon\Validation\Validator
{
}
