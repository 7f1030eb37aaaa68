<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Tag
{
    /** @var int */
    public const HTML32 = 1;
    /** @var int */
    public const HTML401_STRICT = 2;
    /** @var int */
    public const HTML401_TRANSITIONAL = 3;
    /** @var int */
    public const HTML401_FRAMESET = 4;
    /** @var int */
    public const HTML5 = 5;
    /** @var int */
    public const XHTML10_STRICT = 6;
    /** @var int */
    public const XHTML10_TRANSITIONAL = 7;
    /** @var int */
    public const XHTML10_FRAMESET = 8;
    /** @var int */
    public const XHTML11 = 9;
    /** @var int */
    public const XHTML20 = 10;
    /** @var int */
    public const XHTML5 = 11;

    /** @var mixed */
    protected $di = null;
    /** @var mixed */
    protected $values = null;
    /** @var mixed */
    protected $docType = 5;
    /** @var mixed */
    protected $title = null;
    /** @var mixed */
    protected $titleSeparator = " - ";
    /** @var mixed */
    protected $meta = null;
    /** @var mixed */
    protected $escape = true;

    /** @return mixed */
    public function getDi() {}
    /** @return mixed */
    public function getValues() {}
    /**
     * @param mixed $docType
     * @return mixed
     */
    public function setDocType($docType) {}
    /**
     * @param mixed $title
     * @return mixed
     */
    public function setTitle($title) {}
    /** @return mixed */
    public function getTitle() {}
    /**
     * @param mixed $titleSeparator
     * @return mixed
     */
    public function setTitleSeparator($titleSeparator) {}
    /** @return mixed */
    public function getTitleSeparator() {}
    /**
     * @param mixed $meta
     * @return mixed
     */
    public function setMeta($meta) {}
    /** @return mixed */
    public function getMeta() {}
    /**
     * @param mixed $escape
     * @return mixed
     */
    public function setEscape($escape) {}
    public function __construct() {}
    /** @return mixed */
    public function appendTitle(string $title, ?string $separator = null) {}
    /** @return mixed */
    public function prependTitle(string $title, ?string $separator = null) {}
    /** @return mixed */
    public function addMeta(array $parameters) {}
    public function textField(array $parameters): string {}
    public function passwordField(array $parameters): string {}
    public function hiddenField(array $parameters): string {}
    public function fileField(array $parameters): string {}
    public function submitButton(array $parameters): string {}
    public function button(array $parameters): string {}
    public function checkField(array $parameters): string {}
    public function radioField(array $parameters): string {}
    public function input(string $type, array $parameters): string {}
    public function form(array $parameters): string {}
    public function endForm(): string {}
    public function textArea(array $parameters): string {}
    public function image(array $parameters): string {}
    public function img(array $parameters): string {}
    public function linkTo(array $parameters): string {}
    public function a(array $parameters): string {}
    public function link(array $parameters): string {}
    public function script(array $parameters): string {}
    public function style(array $parameters): string {}
    public function meta(array $parameters): string {}
    /** @return mixed */
    public function select(array $parameters) {}
    /** @return mixed */
    public function tagHtml(string $name, array $parameters = [], array $defaultParams = [], array $skip = [], ?string $content = null, bool $close = false, bool $eol = false, bool $single = false) {}
    /** @return mixed */
    public function endTag(string $name, bool $eol = true) {}
    /** @return mixed */
    public function prepareTag(string $name, array $attributes, array $skip = [], bool $single = false) {}
    /** @return mixed */
    public function hasValue(string $name) {}
    /**
     * @param mixed $value
     * @return mixed
     */
    public function setValue(string $id, $value) {}
    /** @return mixed */
    public function setValues(array $values, bool $merge = false) {}
    /** @return mixed */
    public function getValue(string $name) {}
    /** @param mixed $replace */
    public function friendlyTitle(string $text, string $separator = "-", bool $lowercase = true, $replace = null): string {}
    /** @return mixed */
    public function getDocType() {}
}
