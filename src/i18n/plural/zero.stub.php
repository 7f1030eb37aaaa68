<?php

/** @generate-class-entries */

namespace Qon\I18n\Plural;

class Zero implements \Qon\I18n\Plural\PluralInterface
{
}
