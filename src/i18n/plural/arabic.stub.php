<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

class Arabic implements \Qon\I18n\Plural\PluralInterface
{
}
