<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\I18n\Plural;

/**
 * Plural rule where 0 and 1 are singular: "one" or "other", for the language codes such as hi, am,
 * ln, tl and fil.
 */
class Zero implements \Qon\I18n\Plural\PluralInterface
{
    /**
     * Returns the plural category of a count.
     *
     * @param int $count the count; null counts as 0
     * @return string one of "one" or "other"
     */
    public function getCategory(int $count): string {}
}
