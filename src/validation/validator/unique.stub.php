<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Unique extends \Qon\Validation\Validator
{
}
