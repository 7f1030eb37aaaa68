<?php
// Helpers for the cases of scripts/fuzz, loaded by every child process that
// runs a batch of cases (and by every reproducer it prints): hostile values,
// hostile subclasses of the framework's classes, and the case runner.
//
// A case is a closure run by fz_case(); whatever it throws is caught (an
// exception is an answer, not a finding). Everything random inside a case is
// drawn from mt_rand seeded with the case's own seed, so a case replays the
// same way alone as in its batch.

error_reporting(E_ALL);
set_error_handler(fn() => true);

$GLOBALS['fz_marks'] = getenv('FZ_MARKS') ? fopen(getenv('FZ_MARKS'), 'a') : null;
$GLOBALS['fz_plan'] = [];
$GLOBALS['fz_step'] = 0;
$GLOBALS['fz_depth'] = 0;

// Runs one case; the marks file tells the driver which case was running when
// the process stopped.
function fz_case(int $n, int $seed, Closure $body): void {
    if ($GLOBALS['fz_marks']) { fwrite($GLOBALS['fz_marks'], "start $n\n"); fflush($GLOBALS['fz_marks']); }
    mt_srand($seed);
    static $saved = null;
    $saved ??= fz_save_globals();
    $GLOBALS['fz_args'] = [];
    $GLOBALS['fz_plan'] = [];
    $GLOBALS['fz_step'] = 0;
    $GLOBALS['fz_depth'] = 0;
    try {
        $body();
    } catch (Throwable $e) {
        // Any exception or Error thrown to PHP is a proper answer.
    }
    // The session module holds the session's values until after the leak
    // check's last collection of cycles: they are written and let go here.
    try {
        if (session_status() === PHP_SESSION_ACTIVE) session_write_close();
        $_SESSION = [];
    } catch (Throwable $e) {
    }
    fz_restore_globals($saved);
    $GLOBALS['fz_args'] = [];
    if ($GLOBALS['fz_marks']) { fwrite($GLOBALS['fz_marks'], "done $n\n"); fflush($GLOBALS['fz_marks']); }
}

// ---------------------------------------------------------------- values

// PHP source of every hostile value; a case names them by source, so its
// text alone is the reproducer.
function fz_values(): array {
    return [
        'null', 'true', 'false', '0', '1', '-1', '2', 'PHP_INT_MAX', 'PHP_INT_MIN', '0x7fffffff', '-0x80000000',
        '4294967296', 'NAN', 'INF', '-INF', '-0.0', '1.5', '1.5e300',
        '""', '"0"', '"1"', '"-1"', '"a"', '" "', '"\0"', '"a\0b"', '"\xff\xfe\xfd"', '"\xc3\x28"', '"\xed\xa0\x80"',
        'str_repeat("x", 1 << 20)', 'str_repeat("\xc3\xa9", 50000)', '"%s%s%n%x"', '"{{x}}"', '"<a href=\"x\">&amp;</a>"',
        '"../x"', '"a.b.c"', '"a..b"', '".a."', '"*"', '"a.*.b"', '"."', '"..."', '"1e1000"', '" 12 "', '"0x1A"',
        '"Qon\\\\Di"', '"Qon\\\\Arr"', '"stdClass"', '"NoSuchClass"', '"Qon\\\\Arr::get"', '"strlen"', '"__construct"',
        '"/dev/null"', '"php://memory"', '"\\\\"', '"a\\\\b"', '"\r\n"', '"Set-Cookie: x=1\r\nX: y"', '"bytes=0-1,5-"',
        '"bytes=-0"', '"bytes=9999999999999999999-"', '"=\"\'"',
        '[]', '[1, 2, 3]', '["a" => 1, "b" => [2]]', '[[[[[]]]]]', '[null]', '["" => ""]', '[PHP_INT_MAX => 1]',
        '[-1 => "x"]', '["0" => 1, "00" => 2]', '["a" => ["b" => ["c" => 1]]]', '["x" => new stdClass]',
        'fz_deep(3000)', 'fz_deep(100000)', 'fz_self_array()', 'fz_big_array()', 'fz_ref_array()',
        'new stdClass', 'fz_self_object()', 'new ArrayObject([1, 2])', 'new ArrayIterator(["k" => "v"])',
        'fz_tostring_throws()', 'fz_tostring("Qon\\\\Di")', 'fz_tostring("")', 'fz_closure()', 'fz_closure_throws()',
        'fz_closure_reenter()', 'fz_generator()', 'STDIN', 'new Exception("e")', 'new DateTime("@0")',
        'fz_fake_iterator()', 'fz_file()', 'fz_other()', 'fz_other()', 'new Qon\\Arr(["k" => new Qon\\Arr(["v" => 1])])',
        '[-1, PHP_INT_MAX]', '[PHP_INT_MAX, 0]', '[0, -5]', '["start" => -1, "end" => PHP_INT_MAX]',
        'str_repeat("*.", 100000) . "v"', 'str_repeat("a.", 100000)', 'str_repeat("A\\\\", 50000) . "B"',
        'fz_deep(100000, true)', '"var a = 1; /* c */ b = \\"s\\" + /re[/]g; // e"', '"a { b: c; } /* d */ @media x { e { } }"',
    ];
}

// The plain values most code treats specially; arguments come from these
// often, so that each meets every method many times.
function fz_core_values(): array {
    return ['null', '""', '0', '-1', '1', '"a"', '[]', 'true', 'false', 'PHP_INT_MAX', '"0"', 'new stdClass',
            '[1, 2, 3]', '"a.b.c"', '["a" => 1]'];
}

// A value by its source text.
function fz_value(string $source): mixed {
    return eval("return $source;");
}

// A random hostile value, drawn from the case's seed, or one of the case's
// own arguments; the large ones are left out, as overrides may run once for
// every element of an array.
function fz_any(): mixed {
    static $values = null;
    $values ??= array_values(array_filter(fz_values(), fn($v) => !preg_match('/repeat|deep|big/', $v)));
    $args = $GLOBALS['fz_args'] ?? [];
    if ($args && mt_rand(0, 3)) return $args[mt_rand(0, count($args) - 1)];
    return fz_value($values[mt_rand(0, count($values) - 1)]);
}

// The case's arguments, which re-entering code passes again.
function fz_args(mixed ...$args): void {
    $GLOBALS['fz_args'] = $args;
}

// A small file in the case's working directory.
function fz_file(): string {
    $name = getcwd() . '/fz-file-' . mt_rand();
    file_put_contents($name, str_repeat('0123456789', 100));
    return $name;
}

// An object of another framework class.
function fz_other(): object {
    static $classes = null;
    $classes ??= array_values(array_filter(get_declared_classes(),
        fn($c) => str_starts_with($c, 'Qon\\') && !(new ReflectionClass($c))->isAbstract()));
    return fz_make($classes[mt_rand(0, count($classes) - 1)]);
}

// Framework containers holding the object (it then meets itself inside).
function fz_holding(object $o): object {
    $arr = new Qon\Arr(['o' => $o]);
    try {
        $di = new Qon\Di();
        $di->set('o', $o);
        $arr->set('di', $di);
    } catch (Throwable $e) {
    }
    return $arr;
}

// Hostile request data: superglobal entries (the ones the framework reads)
// set to hostile values or bound by reference to typed properties, or a
// whole superglobal replaced. fz_case() puts them back afterwards.
function fz_globals(): void {
    static $typed = null;
    $typed ??= new class { public int $n = 0; public string $s = ''; };
    $keys = ['REQUEST_METHOD', 'REQUEST_URI', 'HTTP_HOST', 'HTTP_RANGE', 'HTTP_X_REQUESTED_WITH', 'HTTP_ACCEPT',
             'HTTP_ACCEPT_LANGUAGE', 'HTTP_AUTHORIZATION', 'PHP_AUTH_USER', 'CONTENT_TYPE', 'HTTPS', 'SERVER_PORT',
             'REMOTE_ADDR', 'HTTP_X_FORWARDED_FOR', 'HTTP_CLIENT_IP', 'QUERY_STRING', '_url', 'k', 'a'];
    $all = [&$_SERVER, &$_GET, &$_POST, &$_REQUEST, &$_COOKIE, &$_FILES, &$_ENV];
    if (!isset($_SESSION)) $_SESSION = [];
    $all[] = &$_SESSION;
    foreach ($all as $i => &$table) {
        if (mt_rand(0, 2)) continue;
        $key = $keys[mt_rand(0, count($keys) - 1)];
        switch (mt_rand(0, 4)) {
            case 0: case 1: if (is_array($table)) $table[$key] = fz_any(); break;
            case 2: if (is_array($table)) $table[$key] = &$typed->n; break;
            case 3: if (is_array($table)) $table[$key] = &$typed->s; break;
            case 4: $table = fz_any(); break;
        }
    }
}

function fz_save_globals(): array {
    return [$_SERVER, $_GET, $_POST, $_REQUEST, $_COOKIE, $_FILES, $_ENV];
}

function fz_restore_globals(array $saved): void {
    [$_SERVER, $_GET, $_POST, $_REQUEST, $_COOKIE, $_FILES, $_ENV] = $saved;
}

// Nested arrays: 3000 levels are within what PHP's own recursive functions
// (serialize, comparison) take; 100000 levels only the framework's should
// meet (PHP frees them without recursion).
function fz_deep(int $n, bool $list = false): array {
    $a = ['v' => 'leaf'];
    for ($i = 0; $i < $n; $i++) $a = $list ? [$a] : ['k' => $a];
    return $a;
}

function fz_self_array(): array {
    $a = ['k' => 1];
    $a['self'] = &$a;
    return $a;
}

function fz_big_array(): array {
    return array_fill(0, 10000, 'v');
}

function fz_ref_array(): array {
    $x = 1;
    $a = ['r' => &$x, 'v' => 2];
    $a['again'] = &$a['r'];
    return $a;
}

function fz_self_object(): object {
    $o = new stdClass;
    $o->self = $o;
    $o->list = [$o];
    return $o;
}

function fz_tostring_throws(): object {
    return new class {
        public function __toString(): string { throw new RuntimeException('__toString refuses'); }
    };
}

function fz_tostring(string $text): object {
    return new class($text) {
        public function __construct(private string $text) {}
        public function __toString(): string { return $this->text; }
    };
}

function fz_closure(): Closure {
    return fn(...$args) => $args[0] ?? null;
}

function fz_closure_throws(): Closure {
    return function () { throw new RuntimeException('closure refuses'); };
}

// A closure that calls back into the framework object last made by a case.
function fz_closure_reenter(): Closure {
    return function (...$args) {
        $o = $GLOBALS['fz_last'] ?? null;
        if ($o && $GLOBALS['fz_depth'] < 2) {
            $GLOBALS['fz_depth']++;
            try { fz_seq($o, 3); } finally { $GLOBALS['fz_depth']--; }
        }
        return $args[0] ?? null;
    };
}

function fz_generator(): Generator {
    yield 'a' => 1;
    yield 'b' => 2;
}

function fz_fake_iterator(): Iterator {
    return new class implements Iterator {
        private int $i = 0;
        public function current(): mixed { return $this->i; }
        public function key(): mixed { return $this->i === 1 ? new stdClass : $this->i; }
        public function next(): void { $this->i++; if ($this->i > 3) throw new RuntimeException('iterator refuses'); }
        public function rewind(): void { $this->i = 0; }
        public function valid(): bool { return true; }
    };
}

// ---------------------------------------------------------------- objects

// An object of the class, built without arguments; when that is refused,
// one built without its constructor.
function fz_make(string $class): object {
    try {
        $o = new $class();
    } catch (Throwable $e) {
        $o = fz_bare($class);
    }
    return $GLOBALS['fz_last'] = $o;
}

// An object of the class whose constructor never ran.
function fz_bare(string $class): object {
    $r = new ReflectionClass($class);
    if ($r->isAbstract() || $r->isInterface()) $r = new ReflectionClass(fz_sub($class));
    return $GLOBALS['fz_last'] = $r->newInstanceWithoutConstructor();
}

// The WebSocket server's and client's run() are event loops that end only
// with the script: calling them is no case.
function fz_endless(ReflectionMethod $m): bool {
    return strcasecmp($m->getName(), 'run') === 0 && is_a($m->getDeclaringClass()->getName(), 'Qon\\Cli\\Websocket\\Websocket', true);
}

function fz_public_methods(object $o): array {
    return array_values(array_filter((new ReflectionObject($o))->getMethods(ReflectionMethod::IS_PUBLIC),
        fn($m) => !$m->isAbstract() && $m->getName() !== '__destruct' && !fz_endless($m)));
}

// FZ_TRACE=1 prints each call that fz_poke, fz_seq and fz_sweep make.
function fz_invoke(object $o, ReflectionMethod $m): void {
    $args = [];
    for ($i = mt_rand(0, $m->getNumberOfParameters()); $i > 0; $i--) $args[] = fz_any();
    if (getenv('FZ_TRACE')) {
        fwrite(STDERR, str_repeat('  ', $GLOBALS['fz_depth']) . get_class($o) . '->' . $m->getName() . '('
            . implode(', ', array_map(fn($a) => get_debug_type($a), $args)) . ")\n");
    }
    try {
        $m->isStatic() ? $m->invokeArgs(null, $args) : $m->invokeArgs($o, $args);
    } catch (Throwable $e) {
    }
}

// Calls a random public method of the object with hostile arguments.
function fz_poke(object $o): void {
    $methods = fz_public_methods($o);
    if ($methods) fz_invoke($o, $methods[mt_rand(0, count($methods) - 1)]);
}

// Calls random public methods of the object, one after the other, with the
// case's values: state left by one call meets the next.
function fz_seq(object $o, int $calls): void {
    $methods = fz_public_methods($o);
    for (; $methods && $calls > 0; $calls--) fz_invoke($o, $methods[mt_rand(0, count($methods) - 1)]);
}

// Calls every public method of the object once, in a random order.
function fz_sweep(object $o): void {
    $methods = fz_public_methods($o);
    shuffle($methods);
    foreach ($methods as $m) fz_invoke($o, $m);
}

// The behaviour the overrides of hostile subclasses follow, one entry per
// call, in turn: "parent" (pass the call on), "wrong" (return a hostile
// value instead), "throw", "reenter" (call another method first), "mutate"
// (overwrite the object's properties around the call), "bind" (bind the
// framework's properties by reference to typed properties first), "unset"
// (unset some of them first), "late" (pass the call on, then return a
// hostile value).
function fz_plan(string ...$modes): void {
    $GLOBALS['fz_plan'] = $modes;
    $GLOBALS['fz_step'] = 0;
}

// The body of every override of a hostile subclass.
function fz_hook(?object $self, string $method, Closure $parent): mixed {
    $plan = $GLOBALS['fz_plan'];
    $mode = $plan ? $plan[$GLOBALS['fz_step']++ % count($plan)] : 'parent';
    // Bounded: no deep re-entry, and after 200 calls of a case (an override
    // called for every element of a large array) the calls pass on.
    if ($GLOBALS['fz_depth'] > 3 || $GLOBALS['fz_step'] > 200) $mode = 'parent';
    switch ($mode) {
        case 'wrong':
            return fz_any();
        case 'throw':
            throw new RuntimeException("override of $method refuses");
        case 'reenter':
            if ($self) {
                $GLOBALS['fz_depth']++;
                try { fz_poke($self); } finally { $GLOBALS['fz_depth']--; }
            }
            return $parent();
        case 'mutate':
            if ($self) fz_mutate($self);
            $result = $parent();
            if ($self) fz_mutate($self);
            return $result;
        case 'bind':
            if ($self) fz_bind($self);
            return $parent();
        case 'unset':
            if ($self) fz_unset($self);
            return $parent();
        case 'late':
            $parent();
            return fz_any();
        default:
            return $parent();
    }
}

// The properties the framework's classes declare for the object, with the
// class that declares each.
function fz_framework_props(object $o): array {
    $props = [];
    for ($c = new ReflectionClass($o); $c; $c = $c->getParentClass()) {
        if (!str_starts_with($c->getName(), 'Qon\\')) continue;
        foreach ($c->getProperties() as $p) {
            if ($p->isStatic() || $p->getDeclaringClass()->getName() !== $c->getName()) continue;
            $props[] = $p;
        }
    }
    return $props;
}

// Overwrites some framework properties of the object with hostile values.
function fz_mutate(object $o): void {
    foreach (fz_framework_props($o) as $p) {
        if (mt_rand(0, 2) || $p->isReadOnly()) continue;
        try { $p->setValue($o, fz_any()); } catch (Throwable $e) {}
    }
}

// Unsets some framework properties of the object (in the scope that
// declares each, so private ones too).
function fz_unset(object $o): void {
    foreach (fz_framework_props($o) as $p) {
        if (mt_rand(0, 2) || $p->isReadOnly()) continue;
        $name = $p->getName();
        try {
            Closure::bind(function () use ($o, $name) { unset($o->$name); }, null, $p->getDeclaringClass()->getName())();
        } catch (Throwable $e) {}
    }
}

// Binds some framework properties of the object by reference to typed
// properties of the hostile subclass (an int, a string, a ?array).
function fz_bind(object $o): void {
    if (!property_exists($o, 'fzInt')) return;
    foreach (fz_framework_props($o) as $p) {
        if (mt_rand(0, 1) || $p->isReadOnly()) continue;
        $target = ['fzInt', 'fzStr', 'fzArr'][mt_rand(0, 2)];
        $name = $p->getName();
        try {
            (function () use ($name, $target) { $this->$name = &$this->$target; })->call($o);
        } catch (Throwable $e) {}
        // Private properties of a parent need its scope.
        try {
            Closure::bind(function () use ($o, $name, $target) { $o->$name = &$o->$target; }, null, $p->getDeclaringClass()->getName())();
        } catch (Throwable $e) {}
    }
}

// The name of the hostile subclass of a framework class, declared on first
// use: every method it may override goes through fz_hook(), and it carries
// typed properties for fz_bind(). A final class has none (null).
function fz_sub(string $class): ?string {
    static $made = [];
    if (array_key_exists($class, $made)) return $made[$class];
    $r = new ReflectionClass($class);
    if ($r->isFinal()) return $made[$class] = null;
    $name = 'FzSub_' . str_replace('\\', '_', $class);
    $code = fz_sub_source($r, $name);
    eval($code);
    return $made[$class] = $name;
}

// The source of the hostile subclass (or implementation) of a class.
function fz_sub_source(ReflectionClass $r, string $name): string {
    $head = $r->isInterface() ? "class $name implements \\{$r->getName()}" : "class $name extends \\{$r->getName()}";
    $out = "$head {\n    public int \$fzInt = 0;\n    public string \$fzStr = '';\n    public ?array \$fzArr = null;\n";
    foreach ($r->getMethods() as $m) {
        if ($m->isFinal() || $m->isPrivate()) continue;
        if ($m->hasReturnType() && in_array((string)$m->getReturnType(), ['never'], true)) continue;
        $out .= fz_override_source($m) . "\n";
    }
    return $out . "}\n";
}

function fz_type_source(ReflectionType $t): string {
    if ($t instanceof ReflectionNamedType) {
        $n = $t->getName();
        $s = $t->isBuiltin() || in_array($n, ['self', 'static', 'parent'], true) ? $n : "\\$n";
        return $t->allowsNull() && $n !== 'mixed' && $n !== 'null' ? "?$s" : $s;
    }
    $sep = $t instanceof ReflectionUnionType ? '|' : '&';
    return implode($sep, array_map(fn($x) => fz_type_source($x), $t->getTypes()));
}

// One override: untyped parameters (accepting whatever the parent's
// accept), by-reference and variadic as in the parent, the parent's own
// return type when it declares one; it passes on exactly the arguments it
// was given.
function fz_override_source(ReflectionMethod $m): string {
    $params = [];
    $refs = [];
    foreach ($m->getParameters() as $i => $p) {
        $amp = $p->isPassedByReference() ? '&' : '';
        if ($p->isVariadic()) {
            $params[] = "$amp...\$rest";
            $refs[] = 'rest';
        } else {
            $params[] = "$amp\$p$i = null";
            $refs[] = "p$i";
        }
    }
    $static = $m->isStatic() ? 'static ' : '';
    $vis = $m->isProtected() ? 'protected' : 'public';
    $ret = '';
    $attr = '';
    if ($m->hasReturnType()) {
        $ret = ': ' . fz_type_source($m->getReturnType());
    } elseif ($m->hasTentativeReturnType()) {
        $attr = "    #[\\ReturnTypeWillChange]\n";
    }
    $name = $m->getName();
    $collect = "\$args = []; \$n = func_num_args();";
    foreach ($refs as $i => $ref) {
        $collect .= $ref === 'rest'
            ? " foreach (\$rest as \$k => &\$v) { \$args[] = &\$v; } unset(\$v);"
            : " if (\$n > $i) \$args[] = &\$$ref;";
    }
    if ($m->isAbstract() || $m->getDeclaringClass()->isInterface()) {
        $call = 'return null;';
    } elseif ($name === '__construct' || $m->isStatic()) {
        $call = "return parent::$name(...\$args);";
    } else {
        $call = "return parent::$name(...\$args);";
    }
    $self = $m->isStatic() ? 'null' : '$this';
    $closure = ($m->isStatic() ? 'static ' : '') . "function () use (&\$args) { $call }";
    $void = $m->hasReturnType() && (string)$m->getReturnType() === 'void';
    $body = $void || $name === '__construct'
        ? "fz_hook($self, '$name', $closure);"
        : "return fz_hook($self, '$name', $closure);";
    $amp = $m->returnsReference() ? "&" : "";
    return "$attr    $vis {$static}function $amp$name(" . implode(', ', $params) . ")$ret { $collect $body }";
}
