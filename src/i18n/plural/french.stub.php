<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

class French implements \Qon\I18n\Plural\PluralInterface
{
}
