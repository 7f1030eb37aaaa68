<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

class View extends \Qon\Arr implements \Qon\Mvc\View\ViewInterface
{
}
