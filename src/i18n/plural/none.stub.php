<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

class None implements \Qon\I18n\Plural\PluralInterface
{
}
