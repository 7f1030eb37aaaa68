--TEST--
Qon\Mvc\View\Engine\Glenk\Parser::text: plain text kept byte for byte, tags translated, comments dropped, unclosed tags reported with their line
--FILE--
<?php
$p = new Qon\Mvc\View\Engine\Glenk\Parser;
foreach ([
    "", "no tags\r\n at all", "a { b } c", "ends with {", "{", "x{# note #}y", "{# a {{ b }} #}",
    "Hello {{ name }}!", "{{ '}}' }}", "{% if a %}\n  <b>{{ a.b }}</b>\n{% endif %}\n", "{{}}{{x}}",
] as $text) {
    echo json_encode($text), " => ", json_encode($p->text($text)), "\n";
}
foreach ([
    "a\nb\n{{ c", "{% if a", "x\n{# y", "ok {{ a }}\n\n{% if b %} {# open", "a\rb\r{{ c", "{{ a }} {% %}",
] as $text) {
    try {
        $p->text($text);
        echo "no error\n";
    } catch (Qon\Exception $e) {
        echo json_encode($text), ": ", $e->getMessage(), "\n";
    }
}
// text() calls parse() by name: a subclass sees every tag.
class Upper extends Qon\Mvc\View\Engine\Glenk\Parser {
    public function parse(string $expression): string { return strtoupper($expression); }
}
echo (new Upper)->text("a {{ b }} {% c %} {# d #}"), "\n";
?>
--EXPECT--
"" => ""
"no tags\r\n at all" => "no tags\r\n at all"
"a { b } c" => "a { b } c"
"ends with {" => "ends with {"
"{" => "{"
"x{# note #}y" => "xy"
"{# a {{ b }} #}" => ""
"Hello {{ name }}!" => "Hello <?php echo $name ?>!"
"{{ '}}' }}" => "<?php echo ' ?>' }}"
"{% if a %}\n  <b>{{ a.b }}<\/b>\n{% endif %}\n" => "<?php if($a): ?>\n  <b><?php echo $a->b ?><\/b>\n<?php endif ?>\n"
"{{}}{{x}}" => "<?php echo  ?><?php echo $x ?>"
"a\nb\n{{ c": Unclosed echo on the line 3
"{% if a": Unclosed tag on the line 1
"x\n{# y": Unclosed comment block on the line 2
"ok {{ a }}\n\n{% if b %} {# open": Unclosed comment block on the line 3
"a\rb\r{{ c": Unclosed echo on the line 1
"{{ a }} {% %}": Unexpected first tag
a {{ B }} {% C %} 
