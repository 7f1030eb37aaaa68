<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Alpha extends \Qon\Validation\Validator
{
}
