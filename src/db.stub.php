<?php

/** @generate-class-entries */

namespace Qon;

class Db
{
}
