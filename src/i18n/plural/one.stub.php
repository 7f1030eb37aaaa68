<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\I18n\Plural;

/**
 * Plural rule where only 1 is singular: "one" or "other", for the language codes such as en, de,
 * es, it and pt.
 */
class One implements \Qon\I18n\Plural\PluralInterface
{
    /**
     * Returns the plural category of a count.
     *
     * @param int $count the count; null counts as 0
     * @return string one of "one" or "other"
     */
    public function getCategory(int $count): string {}
}
