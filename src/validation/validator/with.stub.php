<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class With extends \Qon\Validation\Validator
{
}
