<?php
namespace Controllers;

class UsersController extends \Qon\Mvc\Controller
{
    public function showAction($id) { $this->view->set("title", "User"); $this->view->set("id", (int)$id); }
}
