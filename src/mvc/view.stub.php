<?php

/** @generate-class-entries */

namespace Qon\Mvc;

class View extends \Qon\Arr implements \Qon\Mvc\View\ViewInterface
{
}
