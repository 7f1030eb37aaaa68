<?php
// Qon\Tag and Qon\Pagination against a plain PHP helper class that writes
// the same markup: a form of 20 controls, a select of 500 options and a
// page list.
require __DIR__ . "/harness.php";

final class PlainTag
{
    private const ORDER = ["rel", "type", "for", "src", "href", "action", "id", "name", "value", "class", "style"];
    public array $values = [];
    public string $baseUri = "/";

    public function attributes(array $attributes): string
    {
        $ordered = [];
        foreach (self::ORDER as $key) {
            if (array_key_exists($key, $attributes)) $ordered[$key] = $attributes[$key];
        }
        $ordered += $attributes;
        $html = "";
        foreach ($ordered as $key => $value) {
            if ($value === null || $value === false || is_int($key)) continue;
            $html .= " " . $key . '="' . htmlspecialchars($value === true ? "1" : (string) $value, ENT_QUOTES | ENT_HTML5) . '"';
        }
        return $html;
    }

    private function held(string $name, &$value): bool
    {
        if (array_key_exists($name, $_POST)) { $value = $_POST[$name]; return true; }
        if (array_key_exists($name, $this->values)) { $value = $this->values[$name]; return true; }
        return false;
    }

    public function input(string $type, string $name, $value = null, array $extra = []): string
    {
        $a = ["type" => $type, "id" => $name, "name" => $name, "value" => $value] + $extra;
        if ($type !== "password" && $this->held($name, $held)) {
            if ($type === "checkbox" || $type === "radio") {
                if ($value !== null && $value == $held) $a["checked"] = "checked";
            } else {
                $a["value"] = $held;
            }
        }
        return "<input" . $this->attributes($a) . ">";
    }

    public function textArea(string $name, string $text = ""): string
    {
        if ($this->held($name, $held)) $text = htmlspecialchars((string) $held, ENT_QUOTES | ENT_HTML5);
        return "<textarea" . $this->attributes(["id" => $name, "name" => $name]) . ">" . $text . "</textarea>";
    }

    public function button(string $name, string $content): string
    {
        return "<button" . $this->attributes(["type" => "submit", "id" => $name, "name" => $name]) . ">" . $content . "</button>";
    }

    public function form(string $action): string
    {
        return "<form" . $this->attributes(["action" => $this->baseUri . $action, "method" => "post"]) . ">";
    }

    public function select(string $name, array $options): string
    {
        $selected = $this->held($name, $held) ? (array) $held : [];
        $lines = [];
        foreach ($options as $key => $text) {
            $a = ["value" => (string) $key];
            if (in_array((string) $key, $selected)) $a["selected"] = "selected";
            $lines[] = "<option" . $this->attributes($a) . ">" . $text . "</option>";
        }
        return "<select" . $this->attributes(["id" => $name, "name" => $name]) . ">" . PHP_EOL . implode(PHP_EOL, $lines)
            . PHP_EOL . "</select>" . PHP_EOL;
    }

    public function pager(string $url, int $current, int $pages): string
    {
        $link = function ($page, $text) use ($url) {
            $query = $page > 1 ? "?" . http_build_query(["page" => $page]) : "";
            return "<li><a" . $this->attributes(["href" => $this->baseUri . $url . $query]) . ">" . $text . "</a></li>";
        };
        $span = fn($class, $text) => '<li class="' . $class . '"><span>' . $text . "</span></li>";
        $html = '<ul class="pagination">';
        $html .= $current != 1 ? $link(1, "&laquo;") : $span("disabled", "&laquo;");
        $html .= $current > 1 ? $link($current - 1, "&lsaquo;") : $span("disabled", "&lsaquo;");
        for ($i = 1; $i <= $pages; $i++) $html .= $i !== $current ? $link($i, $i) : $span("active", $i);
        $html .= $current < $pages ? $link($current + 1, "&rsaquo;") : $span("disabled", "&rsaquo;");
        $html .= $current != $pages ? $link($pages, "&raquo;") : $span("disabled", "&raquo;");
        return $html . "</ul>" . PHP_EOL;
    }
}

$_GET = [];
$_POST = ["email" => "ann@example.org", "agree" => "yes", "body" => "Hello <world>"];
$di = new Qon\Di;
$tag = $di->get("tag");
$tag->setValues(["city" => "Paris", "plan" => "pro", "country" => "c250"]);
$plain = new PlainTag;
$plain->values = ["city" => "Paris", "plan" => "pro", "country" => "c250"];

$qonForm = function () use ($tag) {
    $h = $tag->form(["users/save"]);
    foreach (["email", "first", "last", "city", "street", "phone"] as $f) $h .= $tag->textField([$f, "", "class" => "input"]);
    $h .= $tag->passwordField(["password"]) . $tag->passwordField(["confirm"]);
    $h .= $tag->hiddenField(["token", "t0k3n"]) . $tag->hiddenField(["id", "42"]);
    foreach (["agree", "news", "terms"] as $f) $h .= $tag->checkField([$f, "yes"]);
    foreach (["free", "pro", "team"] as $v) $h .= $tag->radioField(["plan", $v]);
    $h .= $tag->textArea(["body", "Type here"]) . $tag->submitButton(["save", "Save"]) . $tag->button(["cancel", "Cancel"]);
    return $h . $tag->endForm();
};
$phpForm = function () use ($plain) {
    $h = $plain->form("users/save");
    foreach (["email", "first", "last", "city", "street", "phone"] as $f) $h .= $plain->input("text", $f, "", ["class" => "input"]);
    $h .= $plain->input("password", "password") . $plain->input("password", "confirm");
    $h .= $plain->input("hidden", "token", "t0k3n") . $plain->input("hidden", "id", "42");
    foreach (["agree", "news", "terms"] as $f) $h .= $plain->input("checkbox", $f, "yes");
    foreach (["free", "pro", "team"] as $v) $h .= $plain->input("radio", "plan", $v);
    $h .= $plain->textArea("body", "Type here") . $plain->input("submit", "save", "Save") . $plain->button("cancel", "Cancel");
    return $h . "</form>" . PHP_EOL;
};

$options = [];
for ($i = 1; $i <= 500; $i++) $options["c$i"] = "Country $i & co";
$qonSelect = fn() => $tag->select(["country", $options]);
$phpSelect = fn() => $plain->select("country", $options);

$pagination = (new Qon\Pagination(["total" => 100, "limit" => 10, "page" => 5]))->calculate();
$qonPager = fn() => $pagination->basic("posts");
$phpPager = fn() => $plain->pager("posts", 5, 10);

foreach ([[$qonForm, $phpForm], [$qonSelect, $phpSelect], [$qonPager, $phpPager]] as [$q, $p]) {
    if ($q() !== $p()) {
        fwrite(STDERR, "different markup:\n" . $q() . "\n" . $p() . "\n");
        exit(1);
    }
}
qon_bench("form of 20 controls", $qonForm, $phpForm, 20000);
qon_bench("select of 500 options", $qonSelect, $phpSelect, 2000);
qon_bench("page list (10 pages)", $qonPager, $phpPager, 20000);
