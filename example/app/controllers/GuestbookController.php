<?php
namespace App\Controllers;

// A form that posts and redirects: GET shows the entries kept in the
// session, POST adds one and redirects back (so a reload does not post
// again).
class GuestbookController extends \Qon\Mvc\Controller
{
    public function getIndexAction()
    {
        $this->view->set("title", "Guestbook");
        $this->view->set("entries", $this->session->get("guestbook", []));
    }

    public function postIndexAction()
    {
        // Kept as typed; the view escapes it where it is shown.
        $text = $this->request->getPost("text");
        $text = is_string($text) ? trim($text) : "";
        if ($text !== "") {
            $entries = $this->session->get("guestbook", []);
            $entries[] = mb_substr($text, 0, 200);
            $this->session->set("guestbook", array_slice($entries, -10));
        }
        return $this->response->redirect("guestbook");
    }
}
