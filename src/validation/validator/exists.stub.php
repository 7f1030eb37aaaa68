<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class Exists extends \Qon\Validation\Validator
{
}
