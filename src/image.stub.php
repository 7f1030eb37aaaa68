<?php

/** @generate-class-entries */

namespace Qon;

abstract class Image
{
}
