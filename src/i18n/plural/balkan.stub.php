<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\I18n\Plural;

/**
 * Plural rule of the East Slavic and Balkan languages: "one", "few", "many" or "other", for the
 * language codes ru, sr, uk, sh, be, hr and bs.
 */
class Balkan implements \Qon\I18n\Plural\PluralInterface
{
    /**
     * Returns the plural category of a count.
     *
     * @param int $count the count; null counts as 0
     * @return string one of "one", "few", "many" or "other"
     */
    public function getCategory(int $count): string {}
    /**
     * Tells whether a value is numeric without a fractional part.
     *
     * @param mixed $value any value
     * @return mixed bool
     */
    protected function isInt($value) {}
}
