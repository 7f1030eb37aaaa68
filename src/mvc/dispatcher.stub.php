<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * The dispatcher of web requests: controllers in the namespace segment
 * Controllers, action methods that may carry the HTTP method as a prefix
 * (postSaveAction before saveAction), and a guard against redirect loops.
 */
class Dispatcher extends \Qon\Dispatcher
{
    /** @var int */
    public const REDIRECT_CYCLIC = 5;

    /** @var mixed */
    protected $method = null;
    /** @var mixed */
    protected $handlers = "Controllers";
    /** @var mixed */
    protected $handlerSuffix = "Controller";

    /**
     * The HTTP method of the request.
     *
     * @return mixed the HTTP method of the request as stored
     */
    public function getMethod() {}

    /**
     * Sets the HTTP method of the request.
     *
     * @param mixed $method the method, such as "GET"
     * @return mixed the object itself
     */
    public function setMethod($method) {}

    /**
     * The action method name: the lower-case HTTP method, the action with its
     * first letter upper-cased and the suffix, when the controller has that
     * method; a HEAD request without a head method takes the GET one;
     * otherwise the action and the suffix.
     *
     * @return string the method name
     */
    public function getActiveMethod(): string {}

    /**
     * Runs the dispatch loop, then reports a redirect loop the response has
     * counted.
     *
     * @return mixed what the loop returned, or the response of a silent
     *   answer
     * @throws \Qon\Exception "This Webpage has a redirect loop" (code 5)
     */
    public function dispatch() {}
}
