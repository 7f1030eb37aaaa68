<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class In extends \Qon\Validation\Validator
{
}
