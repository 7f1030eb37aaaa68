<?php

/** @generate-class-entries */

/**
 * Translates a message through the most recently constructed Qon\I18n.
 */
function _t(string $str, ?array $values = null, mixed $context = null, ?string $lang = null): mixed {}
