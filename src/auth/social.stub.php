<?php

/** @generate-class-entries */

namespace Qon\Auth;

class Social
{
}
