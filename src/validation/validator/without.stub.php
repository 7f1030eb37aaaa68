<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Without extends \Qon\Validation\Validator
{
}
