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
        ob_start(); ?>
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title><?= $e($config->app->name) ?></title></head>
<body>
<h1>Hello, <?= $e($name) ?></h1>
<form action="/"><input type="hidden" name="page" value="remember">
<input name="name" placeholder="your name"> <button>Remember me (signed, encrypted cookie)</button></form>
<p><a href="/?page=visit">session counter</a> · <a href="/?page=json">JSON</a> ·
<a href="/?page=xml">XML</a> · <a href="/?page=missing">404</a></p>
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
