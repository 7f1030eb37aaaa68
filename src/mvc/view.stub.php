<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

class View extends \Qon\Arr implements \Qon\Mvc\View\ViewInterface
{
    /** @var mixed */
    protected $engines = null;
    /** @var mixed */
    protected $content = null;
    /** @var mixed */
    protected $mainView = "index";
    /** @var mixed */
    protected $layoutsDir = "layouts/";
    /** @var mixed */
    protected $partialsDir = "partials/";
    /** @var mixed */
    protected $viewsDir = null;
    /** @var mixed */
    protected $file = null;
    /** @var mixed */
    protected $silent = false;

    /**
     * @param mixed $engines
     * @return mixed
     */
    public function setEngines($engines) {}
    /**
     * @param mixed $content
     * @return mixed
     */
    public function setContent($content) {}
    /** @return mixed */
    public function getContent() {}
    /**
     * @param mixed $mainView
     * @return mixed
     */
    public function setMainView($mainView) {}
    /** @return mixed */
    public function getMainView() {}
    /**
     * @param mixed $layoutsDir
     * @return mixed
     */
    public function setLayoutsDir($layoutsDir) {}
    /** @return mixed */
    public function getLayoutsDir() {}
    /**
     * @param mixed $partialsDir
     * @return mixed
     */
    public function setPartialsDir($partialsDir) {}
    /** @return mixed */
    public function getPartialsDir() {}
    /**
     * @param mixed $viewsDir
     * @return mixed
     */
    public function setViewsDir($viewsDir) {}
    /** @return mixed */
    public function getViewsDir() {}
    /**
     * @param mixed $file
     * @return mixed
     */
    public function setFile($file) {}
    /** @return mixed */
    public function getFile() {}
    /**
     * @param mixed $silent
     * @return mixed
     */
    public function setSilent($silent) {}
    /** @param mixed $file */
    public function __construct($file = null, array $data = []) {}
    /** @return mixed */
    public function getEngines() {}
    /**
     * @param mixed $file
     * @return mixed
     */
    public function render($file = null, array $data = []) {}
    /** @return mixed */
    public function load(string $file, array $data = []) {}
    /** @return mixed */
    public function partial(string $file, array $data = []) {}
    /**
     * @param mixed $file
     * @return mixed
     */
    public function layout($file = null, array $data = []) {}
    /**
     * @param mixed $value
     * @return mixed
     */
    public function setVar(string $name, $value) {}
    /** @return mixed */
    public function setVars(array $vars) {}
    /** @return mixed */
    public function setLayout(string $layout) {}
    public function __toString(): string {}
}
