<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Validation\Validator;

/**
 * Rule "file": an uploaded file of a given size, type and resolution.
 */
class File extends \Qon\Validation\Validator
{
    /**
     * Passes when the field's upload entry names a file received by HTTP upload that meets the
     * options maxSize, allowedTypes, minResolution and maxResolution; allowEmpty lets a missing
     * file pass.
     * An empty value (null or "") passes without a test.
     * A failure adds one message for the field to the run (options label and message name the field
     * and give the text).
     *
     * @param \Qon\Validation $validation the run that holds the value, labels and messages
     * @param string $field the field under test; null counts as ""
     * @return bool true when the value passes, false after the message was added
     * @throws \Qon\Exception when the option allowedTypes is not an array
     */
    public function validate(\Qon\Validation $validation, string $field): bool {}
}
