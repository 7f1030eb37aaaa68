<?php

/** @generate-class-entries */

namespace Qon\Mvc\View\Engine\Glenk;

class Parser
{
}
