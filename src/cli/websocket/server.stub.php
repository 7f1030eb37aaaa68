<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli\Websocket;

class Server extends \Qon\Cli\Websocket\Websocket
{
}
