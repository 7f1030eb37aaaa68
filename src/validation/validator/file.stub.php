<?php

/** @generate-class-entries */

namespace Qon\Validation\Validator;

class File extends \Qon\Validation\Validator
{
}
