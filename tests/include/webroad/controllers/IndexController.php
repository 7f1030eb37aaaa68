<?php
namespace Controllers;

class IndexController extends \Qon\Mvc\Controller
{
    public function indexAction() { $this->view->set("title", "Home"); }
    public function cyclicAction() { $this->dispatcher->forward(["action" => "cyclic"]); }
    public function boomAction() { throw new \RuntimeException("it broke <here>"); }
}
