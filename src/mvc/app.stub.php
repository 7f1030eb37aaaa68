<?php

/** @generate-class-entries */

namespace Qon\Mvc;

class App extends \Qon\Di\Access
{
}
