--TEST--
Qon\I18n: methods a subclass overrides change what the others do
--FILE--
<?php
require __DIR__ . '/../include/message_files.inc';
$dir = message_dir(['en.php' => '<?php return ["n" => ["one" => "one", "two" => "two", "few" => "few", "other" => "other"], "hi" => "hello"];']);

class Logged extends Qon\I18n {
    public function get(string $str, $form = null, ?string $lang = null): string {
        echo "get(", json_encode([$str, $form, $lang]), ") ";
        return parent::get($str, $form, $lang);
    }
    public function plural(string $str, int $count = 0, ?string $lang = null) {
        echo "plural(", json_encode([$str, $count, $lang]), ") ";
        return parent::plural($str, $count, $lang);
    }
    public function iso($lang = null, bool $country = false): string {
        echo "iso(", json_encode(func_get_args()), ") ";
        return parent::iso($lang, $country);
    }
    protected function pluralRules(string $code) {
        echo "pluralRules($code) ";
        return parent::pluralRules($code);
    }
}
$t = new Logged(['dir' => $dir]);
echo $t->translate('n', [], 2), "\n";
echo $t->translate('n', [], 2.5, 'en-us'), "\n";   // fractions reach plural truncated
echo $t->translate('hi', [], 'form'), "\n";
echo $t->_('hi'), "\n";

// A rule of the application's own, and one that says "two" for everything.
class Always implements Qon\I18n\Plural\PluralInterface {
    public function getCategory(int $count): string { return "two"; }
}
class Shifted extends Qon\I18n\Plural\One {
    public function getCategory(int $count): string { return $count > 2 ? "few" : parent::getCategory($count); }
}
class Rules extends Qon\I18n {
    public $rule;
    protected function pluralRules(string $code) { echo "rule for $code\n"; return $this->rule; }
}
$r = new Rules(['dir' => $dir]);
$r->rule = new Shifted();
echo $r->translate('n', [], 1), ' ', $r->translate('n', [], 5), ' ', $r->translate('n', [], 5, 'en-gb'), "\n";
$r->rule = new Always();
echo $r->translate('n', [], 3, 'en'), ' ', $r->translate('n', [], 3, 'en-au'), "\n";  // en keeps its rule
$r->rule = "not an object";
try { $r->translate('n', [], 1, 'de'); } catch (RuntimeException $e) { echo get_class($e), ': ', $e->getMessage(), "\n"; }
try { $r->translate('n', [], 1, 'de'); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }  // stored under de

// translate itself overridden: _ and _t go through it.
class Upper extends Qon\I18n {
    public function translate(string $str, ?array $values = null, $context = null, ?string $lang = null): string {
        echo "translate(", json_encode(func_get_args()), ") ";
        return strtoupper(parent::translate($str, $values, $context, $lang));
    }
}
$u = new Upper(['dir' => $dir]);
echo $u->_('hi'), "\n", $u->_('hi', null, null, null), "\n", _t('hi', ['x' => 'y'], 3), "\n";
?>
--EXPECT--
plural(["n",2,"en-gb"]) iso(["en-gb"]) pluralRules(en) get(["n","other","en-gb"]) other
plural(["n",2,"en-us"]) iso(["en-us"]) get(["n","other","en-us"]) other
get(["hi","form","en-gb"]) hello
get(["hi",null,"en-gb"]) hello
rule for en
one few few
few few
rule for de
RuntimeException: Trying to call method getcategory on a non-object
Trying to call method getcategory on a non-object
translate(["hi",[],null,""]) HELLO
translate(["hi",[],null,""]) HELLO
translate(["hi",{"x":"y"},3,""]) HELLO
