<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Image;

class Gd extends \Qon\Image
{
}
