<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Regex extends \Qon\Validation\Validator
{
}
