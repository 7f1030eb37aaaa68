<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * Pagination: page numbers computed from "total" (or "data"), "limit" and
 * "page", and pagers that render them as lists of links.
 */
class Pagination extends \Qon\Arr
{
    /** @var mixed */
    protected $di = null;
    /** @var mixed */
    protected $tag = null;

    /**
     * The container.
     *
     * @return mixed the container as stored
     */
    public function getDi() {}

    /**
     * The "tag" service.
     *
     * @return mixed the "tag" service as stored
     */
    public function getTag() {}

    /**
     * Makes a pagination over its options.
     *
     * @param array $options "data" or "total", "limit", "page", "query"
     */
    public function __construct(array $options = []) {}

    /**
     * Computes the page numbers ("first", "previous", "current", "next",
     * "last", "pages") and the items of the page.
     *
     * @return Pagination the pagination
     */
    public function calculate(): Pagination {}

    /**
     * One entry of a pager: a link, or a span for the current page and moves
     * that are not available.
     *
     * @param mixed $page a page name or number
     * @param mixed $url the link target
     * @param bool $active whether the entry is a link
     * @param mixed $symbol the text of a numbered entry
     * @return mixed the HTML
     */
    protected function prepareButton($page, $url = null, bool $active = false, $symbol = null) {}

    /**
     * A pager of previous and next.
     *
     * @param mixed $url the link target
     * @param array $parameters attributes of the list
     * @return mixed the HTML
     */
    public function minimal($url = null, array $parameters = []) {}

    /**
     * A pager of first, previous, next and last.
     *
     * @param mixed $url the link target
     * @param array $parameters attributes of the list
     * @return mixed the HTML
     */
    public function basic($url = null, array $parameters = []) {}

    /**
     * A pager with page numbers around the current page and at both ends.
     *
     * @param mixed $url the link target
     * @param array $parameters attributes of the list
     * @param int $countOut the numbers shown at each end
     * @param int $countIn the numbers shown on each side of the current
     *   page
     * @return mixed the HTML, or null for fewer than two pages
     */
    public function floating($url = null, array $parameters = [], int $countOut = 0, int $countIn = 2) {}
}
