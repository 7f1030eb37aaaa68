<?php
namespace Controllers;

class HelloController extends \Qon\Mvc\Controller
{
    public function sayAction($name) { $this->response->setBody("Hello, $name!"); }
}
