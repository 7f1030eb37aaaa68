<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Digit extends \Qon\Validation\Validator
{
}
