<?php
namespace Controllers;

class SessionController extends \Qon\Mvc\Controller
{
    public function countAction()
    {
        $n = $this->session->get("n", 0) + 1;
        $this->session->set("n", $n);
        $this->response->setHeader("X-Pool", (string)getenv("QON_POOL"));
        $this->response->setBody("count $n");
    }
    // Redirects to itself; the response counts the redirects in the session.
    public function loopAction()
    {
        $this->response->setHeader("X-Pool", (string)getenv("QON_POOL"));
        return $this->response->redirect("loop");
    }
}
