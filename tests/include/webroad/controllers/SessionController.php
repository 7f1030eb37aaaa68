<?php
namespace Controllers;

class SessionController extends \Qon\Mvc\Controller
{
    // Which php-fpm pool answered (none under the built-in server).
    private function pool()
    {
        if (getenv("QON_POOL")) $this->response->setHeader("X-Pool", getenv("QON_POOL"));
    }

    public function countAction()
    {
        $n = $this->session->get("n", 0) + 1;
        $this->session->set("n", $n);
        $this->pool();
        $this->response->setBody("count $n");
    }
    // Redirects to itself; with the session started, the response counts the
    // redirects in it.
    public function loopAction()
    {
        $this->session->isStarted();
        $this->pool();
        return $this->response->redirect("loop");
    }
}
