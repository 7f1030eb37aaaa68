<?php
namespace Controllers;

class HelloController extends \Qon\Mvc\Controller
{
    // Which php-fpm pool answered (none under the built-in server).
    private function pool()
    {
        if (getenv("QON_POOL")) $this->response->setHeader("X-Pool", getenv("QON_POOL"));
    }

    public function sayAction($name)
    {
        $this->pool();
        $this->response->setBody("Hello, $name!");
    }
}
