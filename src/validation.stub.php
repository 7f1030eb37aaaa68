<?php

/** @generate-class-entries */

namespace Qon;

class Validation
{
}
