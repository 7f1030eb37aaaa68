<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

class Romanian implements \Qon\I18n\Plural\PluralInterface
{
}
