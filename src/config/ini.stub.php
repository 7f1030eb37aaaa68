<?php

/** @generate-class-entries */

namespace Qon\Config;

class Ini extends \Qon\Config
{
}
