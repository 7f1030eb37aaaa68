<?php
namespace Controllers;

class PageController extends \Qon\Mvc\Controller
{
    public function showAction($name) { $this->view->set("name", $name); }
}
