<?php
namespace Controllers;

class HelloController extends \Qon\Mvc\Controller
{
    public function sayAction($name)
    {
        $this->response->setHeader("X-Pool", (string)getenv("QON_POOL"));
        $this->response->setBody("Hello, $name!");
    }
}
