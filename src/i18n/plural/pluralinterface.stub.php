<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\I18n\Plural;

/**
 * A plural rule: the plural category of a count in some languages.
 */
interface PluralInterface
{
    /**
     * Returns the plural category of a count.
     *
     * @param int $count the count
     * @return string "zero", "one", "two", "few", "many" or "other"
     */
    public function getCategory(int $count): string;
}
