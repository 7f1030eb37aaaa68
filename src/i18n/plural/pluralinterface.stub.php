<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\I18n\Plural;

interface PluralInterface
{
    public function getCategory(int $count): string;
}
