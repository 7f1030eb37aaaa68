<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\I18n\Plural;

class Polish implements \Qon\I18n\Plural\PluralInterface
{
    public function getCategory(int $count): string {}
    /**
     * @param mixed $value
     * @return mixed
     */
    protected function isInt($value) {}
}
