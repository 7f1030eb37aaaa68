<?php
namespace Controllers;

class FormController extends \Qon\Mvc\Controller
{
    public function getIndexAction() { $this->view->set("title", "Form"); }
    public function postIndexAction()
    {
        $this->session->set("said", $this->request->getPost("text", "string", ""));
        return $this->response->redirect("form/done");
    }
    public function doneAction() { $this->response->setBody("You said: " . htmlspecialchars($this->session->get("said", ""))); }
    public function submitAction() { $this->response->setBody("submitted"); }
}
