<?php
namespace App\Controllers;

class HelloController extends \Qon\Mvc\Controller
{
    // The route's {name} arrives as the action's argument.
    public function showAction($name)
    {
        $this->view->set("title", "Hello");
        $this->view->set("name", $name);
    }
}
