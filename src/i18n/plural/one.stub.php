<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

class One implements \Qon\I18n\Plural\PluralInterface
{
}
