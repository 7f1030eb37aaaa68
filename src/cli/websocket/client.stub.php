<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli\Websocket;

class Client extends \Qon\Cli\Websocket\Websocket
{
}
