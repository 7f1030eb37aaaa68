<?php
// The example application: one front script that wires the container and
// answers a few pages through the request, the response, the session and
// signed, encrypted cookies.
$di = new Qon\Di();
$config = new Qon\Config\Ini(__DIR__ . "/../config/app.ini");
$di->set("config", $config);
$di->set("crypt", fn() => new Qon\Crypt($config->secrets->crypt_key));
$di->set("cookies", fn() => new Qon\Cookies($config->secrets->cookie_salt));
$di->errors();

// Posts: a model over a small SQLite table, kept in the temporary folder
// (one file per checkout), created and filled on first use.
class Post extends Qon\Mvc\Model
{
    protected $fields = ["id", "title", "body"];
}
$db = new Qon\Db("sqlite:" . sys_get_temp_dir() . "/qon-example-" . md5(__DIR__) . ".sqlite");
$di->set("db", $db);
if (!$db->count("sqlite_master", ["type" => "table", "name" => "post"])) {
    $db->getClient()->exec("CREATE TABLE post (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL, body TEXT)");
    for ($i = 1; $i <= 25; $i++) (new Post(null, ["title" => "Post $i", "body" => "Text of post $i"]))->create();
}

$request = $di->getRequest();
$response = $di->getResponse();
$e = fn($v) => htmlspecialchars(is_string($v) ? $v : json_encode($v), ENT_QUOTES);

switch ($request->getQuery("page", "alnum", "home")) {
    case "json":
        $response->toJson([
            "app" => $config->app->name,
            "method" => $request->getMethod(),
            "query" => $request->getQuery()->toArray(),
            "ajax" => $request->isAjax(),
        ]);
        break;

    case "xml":
        $response->toXml(["app" => $config->app->name, "version" => Qon\Version::get(),
                          "classes" => ["Qon\\Arr", "Qon\\Di", "Qon\\Http\\Response"]]);
        break;

    case "visit":
        $session = $di->getSession();
        $session->set("visits", $session->get("visits", 0) + 1);
        $response->setContent($e($config->app->visits_label) . ": " . $session->get("visits"));
        break;

    case "remember":
        $name = $request->getQuery("name", "string", "");
        if ($name !== "") $di->getCookies()->set("name", $name, time() + 3600);  // an absolute expiry time
        $response->redirect("/");
        break;

    case "posts":
        // Five posts a page, read with the database's LIMIT and OFFSET.
        $limit = 5;
        $pages = max(1, (int)ceil($db->count("post") / $limit));
        $page = min($pages, max(1, (int)$request->getQuery("p", "int", 1)));
        $list = "";
        foreach (Post::find(null, ["order" => "id", "limit" => $limit, "offset" => ($page - 1) * $limit]) as $post) {
            $list .= "<li><a href=\"/?page=post&amp;id=" . (int)$post->id . "\">" . $e($post->title) . "</a></li>\n";
        }
        $links = "";
        for ($i = 1; $i <= $pages; $i++) {
            $links .= $i === $page ? " <b>$i</b>" : " <a href=\"/?page=posts&amp;p=$i\">$i</a>";
        }
        $response->setContent("<h1>Posts</h1>\n<ul>\n$list</ul>\n<p class=\"pages\">$links</p>\n");
        break;

    case "post":
        // One post, edited through its form; an empty title is refused.
        $post = Post::findOne((int)$request->getQuery("id", "int", 0));
        if (!$post) {
            $response->setStatus(404)->setContent("Not found");
            break;
        }
        $note = "";
        if ($request->isPost()) {
            $title = trim((string)$request->getPost("title", "string", ""));
            if ($title === "") {
                $note = "<p class=\"error\">A title is required.</p>";
            } else {
                $post->save(["title" => $title, "body" => (string)$request->getPost("body", "string", "")]);
                $response->redirect("/?page=post&id=" . (int)$post->id);
                break;
            }
        }
        $response->setContent("<h1>" . $e($post->title) . "</h1>$note\n<form method=\"post\">\n" .
            "<input name=\"title\" value=\"" . $e($post->title) . "\">\n<textarea name=\"body\">" . $e($post->body) .
            "</textarea>\n<button>Save</button></form>\n<p><a href=\"/?page=posts\">all posts</a></p>\n");
        break;

    case "missing":
        $response->setStatus(404)->setContent("Not found");
        break;

    default:
        $name = $di->getCookies()->get("name", "stranger");
        $rows = [
            'phpversion("qon")' => phpversion("qon"),
            '$config->app->name' => $config->app->name,
            '$config->app->debug' => $config->app->debug,
            '$request->getClientAddress()' => $request->getClientAddress(),
            '$request->getUserAgent()' => $request->getUserAgent(),
            '$di->getFilter()->sanitize(" <b>Hi</b> ", "string|upper")' =>
                $di->getFilter()->sanitize(" <b>Hi</b> ", "string|upper"),
            '(new Qon\\Text)->random(Qon\\Text::ALNUM, 16)' => (new Qon\Text())->random(Qon\Text::ALNUM, 16),
        ];
        // The page head and the form through the "tag" service: escaped
        // attributes, and the name field pre-filled with the remembered name.
        $tag = $di->getTag();
        $tag->setTitle($config->app->name)->addMeta(["width=device-width, initial-scale=1", "viewport"]);
        $tag->setValue("name", $name === "stranger" ? "" : $name);
        ob_start(); ?>
<?= $tag->getDocType() ?>
<html><head><meta charset="utf-8"><title><?= $e($tag->getTitle()) ?></title>
<?= implode("", $tag->getMeta()) ?></head>
<body>
<h1>Hello, <?= $e($name) ?></h1>
<?= $tag->form(["/", "method" => "get", "local" => false]) ?><?= $tag->hiddenField(["page", "remember"]) ?>

<?= $tag->textField(["name", "placeholder" => "your name"]) ?> <?= $tag->button(["send", "Remember me (signed, encrypted cookie)", "type" => "submit", "name" => false, "id" => false]) ?><?= $tag->endForm() ?>
<p><a href="/?page=visit">session counter</a> · <a href="/?page=json">JSON</a> ·
<a href="/?page=xml">XML</a> · <a href="/?page=posts">posts</a> · <a href="/?page=missing">404</a></p>
<table>
<?php foreach ($rows as $code => $value): ?>
<tr><td><code><?= $e($code) ?></code></td><td><?= $e($value) ?></td></tr>
<?php endforeach ?>
</table>
</body></html>
<?php
        $response->setContent(ob_get_clean());
}
echo $response->send();
