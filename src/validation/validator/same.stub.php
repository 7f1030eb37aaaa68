<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Validation\Validator;

/**
 * Rule "same": equal to another field.
 */
class Same extends \Qon\Validation\Validator
{
    /**
     * Passes when the value equals (loosely) that of the field named by position 0 or option other,
     * or that name itself when the values lack such a field.
     * An empty value is compared too, unless position 1 or option allowEmpty is truthy.
     * A failure adds one message for the field to the run (options label and message name the field
     * and give the text).
     *
     * @param \Qon\Validation $validation the run that holds the value, labels and messages
     * @param string $field the field under test; null counts as ""
     * @return bool true when the value passes, false after the message was added
     */
    public function validate(\Qon\Validation $validation, string $field): bool {}
}
