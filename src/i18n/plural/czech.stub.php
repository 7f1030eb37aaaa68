<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

class Czech implements \Qon\I18n\Plural\PluralInterface
{
}
