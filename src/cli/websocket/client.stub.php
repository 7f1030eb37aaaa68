<?php

/** @generate-class-entries */

namespace Qon\Cli\Websocket;

class Client extends \Qon\Cli\Websocket\Websocket
{
}
