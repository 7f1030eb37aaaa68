<?php
namespace App\Controllers;

// A page for logged-in users only; everyone else is sent to the login form.
class MembersController extends \Qon\Mvc\Controller
{
    public function indexAction()
    {
        $user = $this->auth->getUser();
        if (!$user) return $this->response->redirect("login");
        $this->view->setVars(["title" => "Members", "user" => $user]);
    }
}
