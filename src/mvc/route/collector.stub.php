<?php

/** @generate-class-entries */

namespace Qon\Mvc\Route;

class Collector
{
}
