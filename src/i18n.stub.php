<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * The translator: message files per language, plural forms by the language's rule, and
 * placeholder values. The object constructed last is the default translator.
 */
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

    /**
     * Merges the options over the defaults (source and lang "en-gb", dir "") and makes this
     * translator the default one.
     *
     * @param array $options source, lang (the current language tag) and dir (the prefix of the
     *   message file paths)
     */
    public function __construct(array $options = UNKNOWN) {}
    /**
     * Returns the default translator, the one constructed last.
     *
     * @return mixed the translator, or null before there is one
     */
    public static function fetch() {}
    /**
     * Sets the current language when a tag is given, then reports it.
     *
     * @param string|null $lang the tag (pt_BR becomes pt-br); null or "" changes nothing
     * @return string the current language tag
     */
    public function lang(?string $lang = UNKNOWN): string {}
    /**
     * Returns the language code (or the country code) of a tag.
     *
     * @param mixed $lang the tag; a falsy value means the current language
     * @param bool $country true for the second part of the tag, when it has one
     * @return string the lower-case code
     */
    public function iso($lang = UNKNOWN, bool $country = UNKNOWN): string {}
    /**
     * Looks a text up in a language's message table, picking a form when the entry holds several.
     *
     * @param string $str the source text; null counts as ""
     * @param mixed $form the form to pick (a plural category or a variant name); "other" is the
     *   fallback
     * @param string|null $lang the tag; null or "" for the current language
     * @return string the translation, or the text itself when the table has none
     */
    public function get(string $str, $form = UNKNOWN, ?string $lang = UNKNOWN): string {}
    /**
     * Returns a language's message table, from the cache or from the message files (dir, then
     * en/gb, en-gb or a part of the tag such as en, then .php; the file of a part wins over the
     * whole tag's).
     *
     * @param string $lang the tag, used unchanged
     * @return array the table, or null when including a message file fails
     */
    private function load(string $lang): array {}
    /**
     * Returns the form of a text for a count, picked by the plural rule of the language.
     *
     * @param string $str the source text; null counts as ""
     * @param int $count the count; null counts as 0
     * @param string|null $lang the tag; null or "" for the current language
     * @return mixed the form, or the text itself
     * @throws \Qon\Exception when no plural rule covers the language
     */
    public function plural(string $str, int $count = UNKNOWN, ?string $lang = UNKNOWN) {}
    /**
     * Returns a new plural rule for a language code.
     *
     * @param string $code the ISO language code ("pl", "en", ...), compared exactly; null counts as
     *   ""
     * @return mixed the rule object
     * @throws \Qon\Exception when no rule covers the code
     */
    protected function pluralRules(string $code) {}
    /**
     * Translates a text: the same as translate().
     *
     * @param string $str the source text; null counts as ""
     * @param array|null $values the placeholder values; null for none
     * @param mixed $context a number picks the plural form for that count; another value is the
     *   form to pick
     * @param string|null $lang the tag; null or "" for the current language
     * @return string the translated and filled text
     * @throws \Qon\Exception when a count is given and no plural rule covers the language
     */
    public function _(string $str, ?array $values = UNKNOWN, $context = UNKNOWN, ?string $lang = UNKNOWN): string {}
    /**
     * Translates a text and fills its placeholders: by strtr() when a key of values is a string,
     * else by sprintf() with the values in order.
     *
     * @param string $str the source text; null counts as ""
     * @param array|null $values the placeholder values; null or [] for none (the text is then not
     *   formatted)
     * @param mixed $context a number picks the plural form for that count; another value is the
     *   form to pick
     * @param string|null $lang the tag; null or "" for the current language
     * @return string the translated and filled text
     * @throws \Qon\Exception when a count is given and no plural rule covers the language
     */
    public function translate(string $str, ?array $values = UNKNOWN, $context = UNKNOWN, ?string $lang = UNKNOWN): string {}
}
