<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Required extends \Qon\Validation\Validator
{
}
