<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

class Balkan implements \Qon\I18n\Plural\PluralInterface
{
}
