<?php

/** @generate-class-entries */

namespace Qon\Image;

class Gd extends \Qon\Image
{
}
