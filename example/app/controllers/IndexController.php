<?php
namespace App\Controllers;

class IndexController extends \Qon\Mvc\Controller
{
    public function indexAction()
    {
        $name = $this->cookies->get("name", "stranger");
        $this->view->set("title", "Home");
        $this->view->set("name", $name);
        $this->tag->setValue("name", $name === "stranger" ? "" : $name);
        $this->view->set("rows", [
            'phpversion("qon")' => phpversion("qon"),
            '$config->app->name' => $this->config->app->name,
            '$request->getClientAddress()' => $this->request->getClientAddress(),
            '$di->getFilter()->sanitize(" <b>Hi</b> ", "string|upper")' =>
                $this->filter->sanitize(" <b>Hi</b> ", "string|upper"),
            '(new Qon\\Text)->random(Qon\\Text::ALNUM, 16)' => (new \Qon\Text())->random(\Qon\Text::ALNUM, 16),
        ]);
    }

    public function visitsAction()
    {
        $visits = $this->session->get("visits", 0) + 1;
        $this->session->set("visits", $visits);
        $this->response->setContent(htmlspecialchars($this->config->app->visits_label) . ": " . $visits);
    }

    // Keeps the visitor's name in a signed, encrypted cookie for an hour.
    public function rememberAction()
    {
        // Kept as typed; the page escapes it where it is shown.
        $name = $this->request->getPost("name");
        $name = is_string($name) ? trim($name) : "";
        if ($name !== "") $this->cookies->set("name", $name, time() + 3600);
        return $this->response->redirect("");
    }

    public function jsonAction()
    {
        return $this->response->toJson([
            "app" => $this->config->app->name,
            "method" => $this->request->getMethod(),
            "query" => $this->request->getQuery()->toArray(),
            "ajax" => $this->request->isAjax(),
        ]);
    }

    public function xmlAction()
    {
        return $this->response->toXml(["app" => $this->config->app->name, "version" => \Qon\Version::get(),
                                       "classes" => ["Qon\\Arr", "Qon\\Di", "Qon\\Http\\Response"]]);
    }

    public function crashAction()
    {
        throw new \RuntimeException("The crash page crashed, as it should.");
    }
}
