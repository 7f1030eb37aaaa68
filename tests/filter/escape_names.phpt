--TEST--
Qon\Filter::sanitize with one escaping name: a sanitiser added under that name and an overriding doSanitize still take it
--FILE--
<?php
class Recording extends Qon\Filter {
    public function doSanitize($value, $filter) {
        echo "doSanitize(", var_export($value, true), ", ", var_export($filter, true), ")\n";
        return parent::doSanitize($value, $filter);
    }
}
$plain = new Qon\Filter;
$custom = (new Qon\Filter)->add("e", function ($v) { return "custom:$v"; });
$other = (new Qon\Filter)->add("upper2", function ($v) { return strtoupper($v); });
foreach (["e", "escape", "strip_special"] as $name) {
    echo $name, ": ", $plain->sanitize("<a href='x'>&amp;</a>", $name), "\n";
    echo $name, " added: ", $custom->sanitize("<b>", $name), "\n";
    echo $name, " other added: ", $other->sanitize("<b>", $name), "\n";
    $out = (new Recording)->sanitize("<i>", $name);
    echo $name, " subclass: ", $out, "\n";
}
echo "int: ", $plain->sanitize(5, "e"), "\n";
var_dump($plain->sanitize(null, "e"));
echo "invalid UTF-8: '", $plain->sanitize("\xff<", "e"), "'\n";
// The escaping runs as doSanitize: a charset warning names that method,
// and an error handler that throws stops the call.
@ini_set("default_charset", "bogus");
echo $plain->sanitize("<b>", "e"), "\n";
set_error_handler(function ($n, $m) { throw new ErrorException($m); });
try { $plain->sanitize("<b>", "e"); } catch (ErrorException $x) { echo "thrown: ", $x->getMessage(), "\n"; }
?>
--EXPECTF--
e: &lt;a href=&apos;x&apos;&gt;&amp;amp;&lt;/a&gt;
e added: custom:<b>
e other added: &lt;b&gt;
doSanitize('<i>', 'e')
e subclass: &lt;i&gt;
escape: &lt;a href=&apos;x&apos;&gt;&amp;amp;&lt;/a&gt;
escape added: &lt;b&gt;
escape other added: &lt;b&gt;
doSanitize('<i>', 'escape')
escape subclass: &lt;i&gt;
strip_special: &lt;a href=&apos;x&apos;&gt;&amp;amp;&lt;/a&gt;
strip_special added: &lt;b&gt;
strip_special other added: &lt;b&gt;
doSanitize('<i>', 'strip_special')
strip_special subclass: &lt;i&gt;
int: 5
string(0) ""
invalid UTF-8: ''

Warning: Qon\Filter::doSanitize(): Charset "bogus" is not supported, assuming UTF-8 in %s on line %d
&lt;b&gt;
thrown: Qon\Filter::doSanitize(): Charset "bogus" is not supported, assuming UTF-8
