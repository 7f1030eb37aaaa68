<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

class Two implements \Qon\I18n\Plural\PluralInterface
{
}
