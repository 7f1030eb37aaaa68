<?php

/** @generate-class-entries */

namespace Qon\Filter;

class Js
{
}
