<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Url extends \Qon\Validation\Validator
{
}
