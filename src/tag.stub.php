<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * HTML helpers: the page head (document type, title, meta elements), form
 * controls pre-filled from the posted data, links, images, scripts, style
 * sheets, select lists and friendly URL titles. Attribute values are escaped
 * through the "filter" service unless escaping is switched off.
 */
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

    /**
     * The container.
     *
     * @return mixed the container as stored
     */
    public function getDi() {}

    /**
     * The pre-fill values of form controls.
     *
     * @return mixed the pre-fill values of form controls as stored
     */
    public function getValues() {}

    /**
     * Sets the document type.
     *
     * @param mixed $docType one of the class constants, such as HTML5
     * @return mixed the object itself
     */
    public function setDocType($docType) {}

    /**
     * Sets the page title.
     *
     * @param mixed $title the title text
     * @return mixed the object itself
     */
    public function setTitle($title) {}

    /**
     * The page title.
     *
     * @return mixed the page title as stored
     */
    public function getTitle() {}

    /**
     * Sets the text put between title parts.
     *
     * @param mixed $titleSeparator the separator
     * @return mixed the object itself
     */
    public function setTitleSeparator($titleSeparator) {}

    /**
     * The text put between title parts.
     *
     * @return mixed the text put between title parts as stored
     */
    public function getTitleSeparator() {}

    /**
     * Sets the list of rendered meta elements.
     *
     * @param mixed $meta the list
     * @return mixed the object itself
     */
    public function setMeta($meta) {}

    /**
     * The list of rendered meta elements.
     *
     * @return mixed the list of rendered meta elements as stored
     */
    public function getMeta() {}

    /**
     * Sets the escaping of attribute values.
     *
     * @param mixed $escape whether values are escaped
     * @return mixed the object itself
     */
    public function setEscape($escape) {}

    /**
     * Makes the helpers of the default container.
     */
    public function __construct() {}

    /**
     * Puts a text after the title, with a separator between.
     *
     * @param string $title the text
     * @param string|null $separator the separator; null or "" uses the
     *   title separator
     * @return mixed the object itself
     */
    public function appendTitle(string $title, ?string $separator = null) {}

    /**
     * Puts a text before the title, with a separator between.
     *
     * @param string $title the text
     * @param string|null $separator the separator; null or "" uses the
     *   title separator
     * @return mixed the object itself
     */
    public function prependTitle(string $title, ?string $separator = null) {}

    /**
     * Adds a meta element, made by meta(), to the list.
     *
     * @param array $parameters the meta element's parameters: content
     *   first, then name
     * @return mixed the object itself
     */
    public function addMeta(array $parameters) {}

    /**
     * A text input; position 0 gives id and name, position 1 the value.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function textField(array $parameters): string {}

    /**
     * A password input.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function passwordField(array $parameters): string {}

    /**
     * A hidden input.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function hiddenField(array $parameters): string {}

    /**
     * A file input.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function fileField(array $parameters): string {}

    /**
     * A submit input.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function submitButton(array $parameters): string {}

    /**
     * A button element; position 1 (or "content") gives its content.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function button(array $parameters): string {}

    /**
     * A check box, checked when its value equals the pre-fill value.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function checkField(array $parameters): string {}

    /**
     * A radio button, checked when its value equals the pre-fill value.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function radioField(array $parameters): string {}

    /**
     * An input element of any type.
     *
     * @param string $type the input type
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function input(string $type, array $parameters): string {}

    /**
     * The opening form tag; position 0 gives the action, resolved by the
     * "url" service unless "local" is false.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function form(array $parameters): string {}

    /**
     * The closing form tag.
     *
     * @return string the HTML
     */
    public function endForm(): string {}

    /**
     * A text area; position 1 (or "content") gives its text.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function textArea(array $parameters): string {}

    /**
     * The same as img().
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function image(array $parameters): string {}

    /**
     * An img element; position 0 gives the source, resolved by the "url"
     * service when "local" is true.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function img(array $parameters): string {}

    /**
     * The same as a().
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function linkTo(array $parameters): string {}

    /**
     * A link; position 0 gives the target (through the "url" service), 1 the
     * text, 2 the title; "query" the query arguments.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function a(array $parameters): string {}

    /**
     * A link element for a style sheet.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function link(array $parameters): string {}

    /**
     * A script element: a file (position 0) or inline code ("content").
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function script(array $parameters): string {}

    /**
     * An inline style element.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function style(array $parameters): string {}

    /**
     * A meta element; position 0 gives the content, 1 the name.
     *
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @return string the HTML
     */
    public function meta(array $parameters): string {}

    /**
     * A select list with its options, the pre-filled one selected.
     *
     * @param array $parameters the list's parameters: position 0 the id
     *   and name, 1 the options (an array, or a result set with "using"
     *   naming the value and text columns)
     * @return mixed the HTML
     */
    public function select(array $parameters) {}

    /**
     * The HTML of any element.
     *
     * @param string $name the element name
     * @param array $parameters the element parameters: positions (0, 1,
     *   ...) and attributes by name; named attributes win
     * @param array $defaultParams attribute => position in parameters, or
     *   a literal default
     * @param array $skip parameter names never written as attributes
     * @param string|null $content the name of the parameter whose value
     *   becomes the content
     * @param bool $close whether the closing tag is written
     * @param bool $eol whether line ends are written
     * @param bool $single whether the element is void
     * @return mixed the HTML
     */
    public function tagHtml(string $name, array $parameters = [], array $defaultParams = [], array $skip = [], ?string $content = null, bool $close = false, bool $eol = false, bool $single = false) {}

    /**
     * A closing tag.
     *
     * @param string $name the element name
     * @param bool $eol whether a line end follows
     * @return mixed the HTML
     */
    public function endTag(string $name, bool $eol = true) {}

    /**
     * An opening tag with its attributes.
     *
     * @param string $name the element name
     * @param array $attributes attribute => value
     * @param array $skip names not written
     * @param bool $single whether the element is void
     * @return mixed the HTML
     */
    public function prepareTag(string $name, array $attributes, array $skip = [], bool $single = false) {}

    /**
     * Whether a form control has a pre-fill value: posted data first, then
     * set values.
     *
     * @param string $name the control name
     * @return mixed
     */
    public function hasValue(string $name) {}

    /**
     * Sets the pre-fill value of a form control.
     *
     * @param string $id the control name
     * @param mixed $value the value
     * @return mixed the object itself
     */
    public function setValue(string $id, $value) {}

    /**
     * Sets several pre-fill values.
     *
     * @param array $values name => value
     * @param bool $merge whether to keep the values set before
     * @return mixed the object itself
     */
    public function setValues(array $values, bool $merge = false) {}

    /**
     * The pre-fill value of a form control: posted data first, then set
     * values.
     *
     * @param string $name the control name
     * @return mixed the value, or null
     */
    public function getValue(string $name) {}

    /**
     * A text as a URL-friendly title: ASCII letters and digits joined by the
     * separator.
     *
     * @param string $text the text
     * @param string $separator the text between words
     * @param bool $lowercase whether to lower-case the result
     * @param mixed $replace more texts to treat as word breaks: one string
     *   or a list
     * @return string the title
     */
    public function friendlyTitle(string $text, string $separator = "-", bool $lowercase = true, $replace = null): string {}

    /**
     * The declaration of the document type.
     *
     * @return mixed such as "<!DOCTYPE html>" and a line end
     */
    public function getDocType() {}
}
