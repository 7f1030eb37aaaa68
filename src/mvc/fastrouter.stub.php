<?php

/** @generate-class-entries */

namespace Qon\Mvc;

class FastRouter
{
}
