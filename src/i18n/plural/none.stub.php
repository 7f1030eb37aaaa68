<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\I18n\Plural;

/**
 * Plural rule without plural forms: "other", for the language codes such as zh, ja, ko, tr and vi.
 */
class None implements \Qon\I18n\Plural\PluralInterface
{
    /**
     * Returns the plural category of a count.
     *
     * @param int $count the count; null counts as 0
     * @return string one of "other"
     */
    public function getCategory(int $count): string {}
}
