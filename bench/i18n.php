<?php
// Qon\I18n::translate with placeholders and plural forms, against a plain
// PHP array lookup with strtr written inline, and against a PHP translator
// class doing what translate does (language, table per tag, plural rule per
// code, forms with "other" as fallback, strtr or sprintf).
require __DIR__ . "/harness.php";

$dir = sys_get_temp_dir() . "/qon-bench-i18n-" . getmypid() . "/";
@mkdir($dir);
$messages = [
    "Hello :name" => "Bonjour :name",
    ":count files" => ["one" => ":count fichier", "other" => ":count fichiers"],
    "%d files" => ["one" => "%d fichier", "other" => "%d fichiers"],
];
file_put_contents($dir . "fr.php", "<?php return " . var_export($messages, true) . ";");

class PhpI18n
{
    protected $cache = [];
    protected $rules = [];
    protected $options = ["lang" => "fr"];
    public function __construct(protected string $dir) {}
    protected function load(string $lang)
    {
        if (array_key_exists($lang, $this->cache)) return $this->cache[$lang];
        $file = $this->dir . $lang . ".php";
        return $this->cache[$lang] = file_exists($file) ? require $file : [];
    }
    public function get(string $str, $form = null, ?string $lang = null)
    {
        $table = $this->load($lang ?: $this->options["lang"]);
        if (!isset($table[$str]) && !array_key_exists($str, $table)) return $str;
        $entry = $table[$str];
        if (!is_array($entry)) return $entry;
        return $entry[$form] ?? $entry["other"] ?? reset($entry);
    }
    public function plural(string $str, int $count = 0, ?string $lang = null)
    {
        $code = explode("-", strtolower(str_replace("_", "-", $lang ?: $this->options["lang"])))[0];
        $rule = $this->rules[$code] ??= fn(int $n): string => $n >= 0 && $n <= 1 ? "one" : "other";
        return $this->get($str, $rule($count), $lang);
    }
    public function translate(string $str, ?array $values = null, $context = null, ?string $lang = null): string
    {
        $lang = $lang ?: $this->options["lang"];
        $text = (string) (is_numeric($context) ? $this->plural($str, (int) $context, $lang) : $this->get($str, $context, $lang));
        if (!$values) return $text;
        foreach ($values as $key => $_) {
            if (is_string($key)) return strtr($text, $values);
        }
        return sprintf($text, ...$values);
    }
}

$i18n = new Qon\I18n(["dir" => $dir, "lang" => "fr"]);
$php = new PhpI18n($dir);
$i18n->translate("Hello :name", [":name" => "Ann"]);  // loads the tables
$php->translate("Hello :name", [":name" => "Ann"]);

// The same by hand: the table, the French rule, strtr.
$table = $messages;
$category = fn(int $n): string => $n >= 0 && $n <= 1 ? "one" : "other";

// Against the inline lookup.
qon_bench("translate :name, inline lookup + strtr", fn() => $i18n->translate("Hello :name", [":name" => "Ann"]),
    fn() => strtr($table["Hello :name"] ?? "Hello :name", [":name" => "Ann"]));
qon_bench("translate plural :count, inline lookup + strtr", fn() => $i18n->translate(":count files", [":count" => 3], 3),
    function () use ($table, $category) {
        $entry = $table[":count files"] ?? ":count files";
        return strtr(is_array($entry) ? ($entry[$category(3)] ?? $entry["other"]) : $entry, [":count" => 3]);
    });
qon_bench("_t :name, inline lookup + strtr", fn() => _t("Hello :name", [":name" => "Ann"]),
    fn() => strtr($table["Hello :name"] ?? "Hello :name", [":name" => "Ann"]));

// Against the PHP translator class.
qon_bench("translate :name, PHP translator class", fn() => $i18n->translate("Hello :name", [":name" => "Ann"]),
    fn() => $php->translate("Hello :name", [":name" => "Ann"]));
qon_bench("translate plural :count, PHP translator class", fn() => $i18n->translate(":count files", [":count" => 3], 3),
    fn() => $php->translate(":count files", [":count" => 3], 3));
qon_bench("translate plural %d, PHP translator class", fn() => $i18n->translate("%d files", [3], 3),
    fn() => $php->translate("%d files", [3], 3));
qon_bench("translate, no values, PHP translator class", fn() => $i18n->translate("Hello :name"),
    fn() => $php->translate("Hello :name"));

unlink($dir . "fr.php");
rmdir($dir);
