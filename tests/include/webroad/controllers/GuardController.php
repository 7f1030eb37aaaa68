<?php
namespace Controllers;

class GuardController extends \Qon\Mvc\Controller
{
    // An access check: the page is refused, and its view must not show.
    public function before()
    {
        $this->response->setStatus(403);
        return false;
    }
    public function indexAction() { $this->view->set("title", "Secret"); }
}
