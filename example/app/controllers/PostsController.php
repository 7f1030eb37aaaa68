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
        $this->showForm($post, ["title" => $post->title, "body" => (string)$post->body], []);
    }

    // The posted fields are checked by a validation run; a refused post shows
    // the form again with the entered values and each field's messages, a
    // valid one is saved and redirected to its page.  The values are read
    // raw (a field sent as a list reads as empty) and escaped by the view, so
    // quotes and "<" are stored as typed.
    public function postEditAction($id)
    {
        $post = Post::findOne((int)$id);
        if (!$post) return $this->response->setStatus(404)->setContent("Not found");
        $field = fn(string $name) => is_string($v = $this->request->getPost($name)) ? $v : "";
        $values = ["title" => trim($field("title")), "body" => $field("body")];
        $validation = (new \Qon\Validation())
            ->rules([
                "title" => ["required", "length" => ["min" => 3, "max" => 100]],
                "body"  => ["length" => ["max" => 2000]],
            ])
            ->setLabels(["title" => "Title", "body" => "Body"]);
        if (!$validation->validate($values)) {
            $this->showForm($post, $values, $validation->getMessages()->toArray());
            return null;
        }
        $post->save($values);
        return $this->response->redirect("posts/" . (int)$post->id);
    }

    // The edit form: the values to show and the messages per field.
    private function showForm(Post $post, array $values, array $errors)
    {
        $this->view->setVars(["title" => $post->title, "post" => $post, "values" => $values, "errors" => $errors]);
    }
}
