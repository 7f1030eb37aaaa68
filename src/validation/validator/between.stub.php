<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Validation\Validator;

/**
 * Rule "between": a number within a range.
 */
class Between extends \Qon\Validation\Validator
{
    /**
     * Passes when the value lies between the options min and max (either may be left out).
     * An empty value (null or "") passes without a test.
     * A failure adds one message for the field to the run (options label and message name the field
     * and give the text).
     *
     * @param \Qon\Validation $validation the run that holds the value, labels and messages
     * @param string $field the field under test; null counts as ""
     * @return bool true when the value passes, false after the message was added
     */
    public function validate(\Qon\Validation $validation, string $field): bool {}
}
