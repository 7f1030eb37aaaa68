<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

class Polish implements \Qon\I18n\Plural\PluralInterface
{
}
