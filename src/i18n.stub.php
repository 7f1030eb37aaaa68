<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class I18n
{
    /** @var mixed */
    protected static $i18n = null;
    /** @var mixed */
    protected $cache = null;
    /** @var mixed */
    protected $rules = null;
    /** @var mixed */
    protected $options = null;

    public function __construct(array $options = UNKNOWN) {}
    /** @return mixed */
    public static function fetch() {}
    public function lang(?string $lang = UNKNOWN): string {}
    /** @param mixed $lang */
    public function iso($lang = UNKNOWN, bool $country = UNKNOWN): string {}
    /** @param mixed $form */
    public function get(string $str, $form = UNKNOWN, ?string $lang = UNKNOWN): string {}
    private function load(string $lang): array {}
    /** @return mixed */
    public function plural(string $str, int $count = UNKNOWN, ?string $lang = UNKNOWN) {}
    /** @return mixed */
    protected function pluralRules(string $code) {}
    /** @param mixed $context */
    public function _(string $str, ?array $values = UNKNOWN, $context = UNKNOWN, ?string $lang = UNKNOWN): string {}
    /** @param mixed $context */
    public function translate(string $str, ?array $values = UNKNOWN, $context = UNKNOWN, ?string $lang = UNKNOWN): string {}
}
