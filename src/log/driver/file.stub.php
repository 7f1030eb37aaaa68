<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Log\Driver;

class File extends \Qon\Log\Driver
{
    /** @var mixed */
    protected $file = null;

    public function __construct(string $file) {}

    /** @param mixed $level */
    public function log($level, string $message, array $context = []): void {}

    /** @return mixed */
    protected function interpolate(string $message, array $context = []) {}
}
