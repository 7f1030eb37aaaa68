<?php

/** @generate-class-entries */

namespace Qon;

class I18n
{
}
