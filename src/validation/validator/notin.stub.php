<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class NotIn extends \Qon\Validation\Validator
{
}
