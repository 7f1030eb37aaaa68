<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

interface PluralInterface
{
    public function getCategory(int $count): string;
}
