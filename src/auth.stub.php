<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * The authentication namespace's own class; it holds nothing.
 */
class Auth
{
}
