--TEST--
Qon\Mvc\View\Engine\Glenk\Parser expressions: names, members, operators, template functions and filters
--FILE--
<?php
$cases = [
    "{{ user.name }}" => 'echo $user->name',
    "{{ user.getName() }}" => 'echo $user->getName()',
    "{{ form.link() }}" => 'echo $form->link()',
    "{{ 'Hi ' ~ name }}" => "echo 'Hi ' . \$name",
    "{% if a and not b %}" => 'if($a && !$b):',
    "{% if a or b %}" => 'if($a || $b):',
    "{% if a === b %}" => 'if($a === $b):',
    "{% if a !== b or a <= b and a >= b %}" => 'if($a !== $b || $a <= $b && $a >= $b):',
    "{% if a || b && c ?? d %}" => 'if($a||$b&&$c??$d):',
    "{% if a is null %}" => 'if($a == null):',
    "{% if a is not b %}" => 'if($a != $b):',
    "{% if a is ! b %}" => 'if($a != $b):',
    "{% if a instanceof Foo %}" => 'if($a instanceof Foo):',
    "{% for item in items %}" => 'for($item as $items):',
    "{% set x = -1 %}" => '$x =  - 1;',
    "{{ a - 1 }}" => 'echo $a - 1',
    "{{ a * 2 / 3 % 4 }}" => 'echo $a * 2 / 3 % 4',
    "{{ MAX }}" => 'echo MAX',
    "{{ In ~ IS ~ Null }}" => 'echo In . IS . Null',
    "{{ in }}" => 'echo  as ',
    "{{ true ~ false ~ null }}" => 'echo true . false . null',
    "{{ Foo::bar() }}" => 'echo Foo::bar()',
    "{{ Foo::link() }}" => 'echo Foo::link()',
    "{{ Foo::bar }}" => 'echo Foo::$bar',
    "{{ Foo::BAR }}" => 'echo Foo::BAR',
    "{{ \\App\\Foo::x() }}" => 'echo \App\Foo::x()',
    "{{ \$raw }}" => 'echo $raw',
    "{{ count(items) }}" => 'echo count($items)',
    "{{ content() }}" => 'echo $this->getContent()',
    "{{ partial('menu', ['a': 1]) }}" => "echo \$this->partial('menu', ['a' => 1])",
    "{{ load('x') }}" => "echo \$this->load('x')",
    "{{ dump(a, b) }}" => 'echo $this->dump->vars($a, $b)',
    "{{ version() }}" => 'echo Qon\Version::get()',
    "{{ new Foo() }}" => 'echo  new Foo()',
    // filters: the whole operand before the bar, chained left to right
    "{{ name|upper }}" => "echo \$this->filter->sanitize(\$name, 'upper')",
    "{{ Title|lower }}" => "echo \$this->filter->sanitize(\$Title, 'lower')",
    "{{ name|capitalize }}" => 'echo ucfirst($name)',
    "{{ name|substr(0, 3) }}" => 'echo substr($name, 0, 3)',
    "{{ name|lower|upper }}" => "echo \$this->filter->sanitize(\$this->filter->sanitize(\$name, 'lower'), 'upper')",
    "{{ a.b|e }}" => "echo \$this->filter->sanitize(\$a->b, 'e')",
    "{{ a.b|f(c) }}" => 'echo f($a->b, $c)',
    "{{ a.b(1).c[k]|escape }}" => "echo \$this->filter->sanitize(\$a->b(1)->c[\$k], 'escape')",
    "{{ Foo::bar()|trim }}" => 'echo trim(Foo::bar())',
    "{{ (a ~ b)|e }}" => "echo \$this->filter->sanitize((\$a . \$b), 'e')",
    "{{ 'x' ~ b|e }}" => "echo 'x' . \$this->filter->sanitize(\$b, 'e')",
    "{{ count(items)|abs }}" => 'echo abs(count($items))',
    "{{ x|round(2)|e }}" => "echo \$this->filter->sanitize(round(\$x, 2), 'e')",
    "{{ x|bool }}" => 'echo bool($x)',
    "{{ [a, b]|count }}" => 'echo count([$a, $b])',
];
$p = new Qon\Mvc\View\Engine\Glenk\Parser;
$bad = 0;
foreach ($cases as $tag => $want) {
    $want = strncmp($tag, "{{", 2) === 0 ? "<?php $want ?>" : "<?php $want ?>";
    $got = $p->parse($tag);
    if ($got !== $want) { $bad++; echo "FAIL ", $tag, "\n  got  ", $got, "\n  want ", $want, "\n"; }
}
// The generated filter code runs: the filtered operand is the whole chain.
$code = $p->parse("{{ user.name|upper ~ '/' ~ user.tags[0]|capitalize }}");
echo $code, "\n";

class Sub extends Qon\Mvc\View\Engine\Glenk\Parser { protected $filters = ["shout" => "strtoupper"]; }
echo (new Sub)->parse("{{ a|shout }}"), " | ", (new Sub)->parse("{{ a|capitalize }}"), "\n";

foreach (["{{ x| }}", "{{ x|(1) }}"] as $tag) {
    try { echo $p->parse($tag), "\n"; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
echo $bad ? "" : "all cases match\n";
?>
--EXPECT--
<?php echo $this->filter->sanitize($user->name, 'upper') . '/' . ucfirst($user->tags[0]) ?>
<?php echo strtoupper($a) ?> | <?php echo capitalize($a) ?>
OutOfBoundsException: Filter name expected after '|'
<?php echo $x|(1) ?>
all cases match
