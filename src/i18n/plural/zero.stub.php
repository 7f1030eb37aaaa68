<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\I18n\Plural;

class Zero implements \Qon\I18n\Plural\PluralInterface
{
    public function getCategory(int $count): string {}
}
