<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Filter;

/**
 * The CSS minifier: removes comments and the white space that has no meaning.
 */
class Css
{
    /** @var int */
    const FREE = 1;
    /** @var int */
    const ATRULE = 2;
    /** @var int */
    const SELECTOR = 3;
    /** @var int */
    const BLOCK = 4;
    /** @var int */
    const DECLARATION = 5;
    /** @var int */
    const COMMENT = 6;

    /**
     * Minifies a style sheet.
     *
     * @param string $css the style sheet
     * @return mixed the minified text
     */
    public function sanitize(string $css) {}
}
