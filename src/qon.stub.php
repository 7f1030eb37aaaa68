<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

/**
 * Translates a message through the most recently constructed Qon\I18n.
 * @param mixed $context
 * @return mixed
 */
function _t(string $str, ?array $values = UNKNOWN, $context = UNKNOWN, ?string $lang = UNKNOWN) {}
