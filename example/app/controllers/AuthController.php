<?php
namespace App\Controllers;

// Logging in and out through the "auth" service (the database driver).  The
// login form posts and redirects to the members' page; a refused login shows
// the form again with the name kept and the password empty.
class AuthController extends \Qon\Mvc\Controller
{
    public function getLoginAction()
    {
        if ($this->auth->loggedIn()) return $this->response->redirect("members");
        $this->view->setVars(["title" => "Log in", "username" => "", "error" => ""]);
    }

    public function postLoginAction()
    {
        $username = $this->request->getPost("username");
        $password = $this->request->getPost("password");
        $remember = (bool)$this->request->getPost("remember");
        if (is_string($username) && is_string($password) && $this->auth->login($username, $password, $remember)) {
            return $this->response->redirect("members");
        }
        $this->view->setVars(["title" => "Log in", "username" => is_string($username) ? $username : "",
                              "error" => "Wrong user name or password."]);
    }

    // Logging out is a POST (a link or an image elsewhere cannot log the
    // visitor out); it also forgets this browser's remember-me token.
    public function logoutAction()
    {
        $this->auth->logout();
        return $this->response->redirect("login");
    }
}
