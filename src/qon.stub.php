<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

/**
 * Translates a text with the default translator, as its translate() does.
 *
 * @param string $str the source text; null counts as ""
 * @param array|null $values the placeholder values; null for none
 * @param mixed $context a number picks the plural form for that count; another value is the form to
 *   pick
 * @param string|null $lang the tag; null or "" for the current language
 * @return mixed the translated and filled text, or null before any translator was constructed
 */
function _t(string $str, ?array $values = UNKNOWN, $context = UNKNOWN, ?string $lang = UNKNOWN) {}
