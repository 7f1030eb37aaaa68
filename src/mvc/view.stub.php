<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * The view: finds a view file in the views directories, renders it with the
 * engine its extension names (".phtml" by default; ".glenk" for templates
 * when registered) and puts it into a layout. Its entries are the variables
 * of the view files.
 */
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
     * Sets the engines.
     *
     * @param mixed $engines extension => engine object or class name
     * @return mixed the view
     */
    public function setEngines($engines) {}

    /**
     * Sets the content rendered so far.
     *
     * @param mixed $content the content
     * @return mixed the view
     */
    public function setContent($content) {}

    /**
     * The content rendered before the layout.
     *
     * @return mixed the content rendered before the layout as stored
     */
    public function getContent() {}

    /**
     * Sets the default layout name.
     *
     * @param mixed $mainView the layout name
     * @return mixed the view
     */
    public function setMainView($mainView) {}

    /**
     * The default layout name.
     *
     * @return mixed the default layout name as stored
     */
    public function getMainView() {}

    /**
     * Sets the prefix of layout names.
     *
     * @param mixed $layoutsDir such as "layouts/"
     * @return mixed the view
     */
    public function setLayoutsDir($layoutsDir) {}

    /**
     * The prefix of layout names.
     *
     * @return mixed the prefix of layout names as stored
     */
    public function getLayoutsDir() {}

    /**
     * Sets the prefix of partial names.
     *
     * @param mixed $partialsDir such as "partials/"
     * @return mixed the view
     */
    public function setPartialsDir($partialsDir) {}

    /**
     * The prefix of partial names.
     *
     * @return mixed the prefix of partial names as stored
     */
    public function getPartialsDir() {}

    /**
     * Sets the views directory.
     *
     * @param mixed $viewsDir a directory, or a list searched in order,
     *   each with its trailing "/"
     * @return mixed the view
     */
    public function setViewsDir($viewsDir) {}

    /**
     * The views directory.
     *
     * @return mixed the views directory as stored
     */
    public function getViewsDir() {}

    /**
     * Sets the view file.
     *
     * @param mixed $file the file name, with or without extension
     * @return mixed the view
     */
    public function setFile($file) {}

    /**
     * The view file.
     *
     * @return mixed the view file as stored
     */
    public function getFile() {}

    /**
     * Sets the silent flag.
     *
     * @param mixed $silent whether a view file that is not found renders
     *   nothing instead of throwing
     * @return mixed the view
     */
    public function setSilent($silent) {}

    /**
     * Makes a view.
     *
     * @param mixed $file the view file, or null
     * @param array $data the variables
     */
    public function __construct($file = null, array $data = []) {}

    /**
     * The engines by extension, built on first use.
     *
     * @return mixed extension => engine
     */
    public function getEngines() {}

    /**
     * Renders a view file: searched in the views directories, with each
     * engine's extension when it has none.
     *
     * @param mixed $file the file name; null renders the view file set
     * @param array $data the variables the file sees, merged over the
     *   view's own
     * @return mixed the rendered text, or null
     * @throws \Qon\Exception when the file is not found (unless silent)
     */
    public function render($file = null, array $data = []) {}

    /**
     * Renders another view file.
     *
     * @param string $file the file name
     * @param array $data the variables the file sees, merged over the
     *   view's own
     * @return mixed the rendered text
     */
    public function load(string $file, array $data = []) {}

    /**
     * Renders a file of the partials directory.
     *
     * @param string $file the file name
     * @param array $data the variables the file sees, merged over the
     *   view's own
     * @return mixed the rendered text
     */
    public function partial(string $file, array $data = []) {}

    /**
     * Renders a layout.
     *
     * @param mixed $file the layout name; empty uses the main view
     * @param array $data the variables the file sees, merged over the
     *   view's own
     * @return mixed the rendered text
     */
    public function layout($file = null, array $data = []) {}

    /**
     * Sets one variable.
     *
     * @param string $name the name
     * @param mixed $value the value
     * @return mixed the view
     */
    public function setVar(string $name, $value) {}

    /**
     * Sets several variables.
     *
     * @param array $vars name => value
     * @return mixed the view
     */
    public function setVars(array $vars) {}

    /**
     * Sets the default layout name.
     *
     * @param string $layout the layout name
     * @return mixed the view
     */
    public function setLayout(string $layout) {}

    /**
     * The view rendered, as a string.
     *
     * @return string the text
     */
    public function __toString(): string {}
}
