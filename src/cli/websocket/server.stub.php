<?php

/** @generate-class-entries */

namespace Qon\Cli\Websocket;

class Server extends \Qon\Cli\Websocket\Websocket
{
}
