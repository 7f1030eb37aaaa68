<?php
namespace App\Controllers;

use App\Models\Post;

// Posts: a model over a small SQLite table, listed five a page and edited
// through a form that posts and redirects.
class PostsController extends \Qon\Mvc\Controller
{
    const PER_PAGE = 5;

    public function listAction()
    {
        $pages = max(1, (int)ceil($this->db->count("post") / self::PER_PAGE));
        $page = min($pages, max(1, (int)$this->request->getQuery("p", "int", 1)));
        $this->view->set("title", "Posts");
        $this->view->set("page", $page);
        $this->view->set("pages", $pages);
        $this->view->set("posts", Post::find(null, [
            "order" => "id", "limit" => self::PER_PAGE, "offset" => ($page - 1) * self::PER_PAGE]));
    }

    public function getEditAction($id)
    {
        $post = Post::findOne((int)$id);
        if (!$post) return $this->response->setStatus(404)->setContent("Not found");
        $this->view->set("title", $post->title);
        $this->view->set("post", $post);
        $this->view->set("note", "");
    }

    // An empty title is refused and the form shown again.
    public function postEditAction($id)
    {
        $post = Post::findOne((int)$id);
        if (!$post) return $this->response->setStatus(404)->setContent("Not found");
        $title = trim((string)$this->request->getPost("title", "string", ""));
        if ($title === "") {
            $this->view->setVars(["title" => $post->title, "post" => $post, "note" => "A title is required."]);
            return null;
        }
        $post->save(["title" => $title, "body" => (string)$this->request->getPost("body", "string", "")]);
        return $this->response->redirect("posts/" . (int)$post->id);
    }
}
