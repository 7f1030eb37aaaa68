<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Validation\Validator;

/**
 * Rule "unique": a value not yet stored in a database table.
 */
class Unique extends \Qon\Validation\Validator
{
    /**
     * Passes when the table (position 0 or option from) holds no record whose column (position 1 or
     * option custom, else the field's name) equals the value, leaving out the record whose
     * identifier is position 2 or option except; looked up through the "db" service.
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
