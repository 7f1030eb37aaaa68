<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\I18n\Plural;

/**
 * Plural rule with a dual: "one", "two" or "other", for the language codes such as se, kw, iu and
 * the Sami languages.
 */
class Two implements \Qon\I18n\Plural\PluralInterface
{
    /**
     * Returns the plural category of a count.
     *
     * @param int $count the count; null counts as 0
     * @return string one of "one", "two" or "other"
     */
    public function getCategory(int $count): string {}
}
