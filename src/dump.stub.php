<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * Renders PHP values as readable text, plain or as HTML with inline styles.
 */
class Dump
{
    /** @var mixed */
    protected $detailed = false;
    /** @var mixed */
    protected $plain = false;
    /** @var mixed */
    protected $skip = null;
    /** @var mixed */
    protected $methods = null;
    /** @var mixed */
    protected $objects = null;
    /** @var mixed */
    protected $styles = null;

    /**
     * Returns whether objects are shown with every property through reflection.
     *
     * @return mixed the stored switch
     */
    public function getDetailed() {}
    /**
     * Sets whether objects are shown with every property (of any visibility, static ones too)
     * through reflection.
     *
     * @param mixed $detailed the switch, stored unchanged
     * @return mixed the dumper
     */
    public function setDetailed($detailed) {}
    /**
     * Returns whether the output is plain text instead of HTML.
     *
     * @return mixed the stored switch
     */
    public function getPlain() {}
    /**
     * Sets whether the output is plain text instead of HTML.
     *
     * @param mixed $plain the switch, stored unchanged
     * @return mixed the dumper
     */
    public function setPlain($plain) {}
    /**
     * Returns the class names whose objects are shown without their properties.
     *
     * @return mixed the stored list
     */
    public function getSkip() {}
    /**
     * Sets the class names whose objects are shown without their properties.
     *
     * @param mixed $skip the list, stored unchanged
     * @return mixed the dumper
     */
    public function setSkip($skip) {}
    /**
     * Sets up a dumper.
     *
     * @param bool $detailed whether objects are shown in detail
     * @param mixed $styles an array of styles over the defaults, or a bool for plain output
     */
    public function __construct(bool $detailed = false, $styles = []) {}
    /**
     * Renders every argument, as vars() does.
     *
     * @return mixed the text
     */
    public function all() {}
    /**
     * Returns the style of a kind of value, or "color:gray" for a kind without one.
     *
     * @param string $type the style name (arr, bool, str, pre, ...); null counts as ""
     * @return mixed the CSS text
     */
    protected function getStyle(string $type) {}
    /**
     * Sets the style table: the default styles with the given ones merged over them.
     *
     * @param array $styles style name => CSS text
     * @return mixed the new style table
     */
    public function setStyles(array $styles = []) {}
    /**
     * Renders one value with a name, as variable() does.
     *
     * @param mixed $variable the value
     * @param string|null $name the name put before it; null for none
     * @return mixed the text
     */
    public function one($variable, ?string $name = null) {}
    /**
     * Renders one value and, nested, its elements or properties.
     *
     * @param mixed $variable the value
     * @param mixed $name the name put before it
     * @param mixed $tab the nesting level, 1 at the top
     * @return string the text
     */
    protected function output($variable, $name = null, $tab = 1): string {}
    /**
     * Renders one value with a name, in HTML wrapped in a styled pre element.
     *
     * @param mixed $variable the value
     * @param string|null $name the name put before it; null for none
     * @return mixed the text
     */
    public function variable($variable, ?string $name = null) {}
    /**
     * Renders every argument, named "var 0", "var 1", ...
     *
     * @return mixed the text
     */
    public function vars() {}
    /**
     * Returns the lines of a file around one line, the line itself styled apart.
     *
     * @param string $filename the file; null counts as ""
     * @param int $line the line to show, from 1
     * @param int $padding how many lines to show on each side
     * @return mixed formatted line number => rendered line, or false when the file cannot be read
     */
    public function source(string $filename, int $line, int $padding = 5) {}
}
