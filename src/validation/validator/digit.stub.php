<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Validation\Validator;

class Digit extends \Qon\Validation\Validator
{
    public function validate(\Qon\Validation $validation, string $field): bool {}
}
