<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Email extends \Qon\Validation\Validator
{
}
