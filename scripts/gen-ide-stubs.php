<?php
// Writes the declarations of every *.stub.php under src/ into one PHP file
// (stubs/qon.php by default) for IDEs and static analysers: namespaces,
// classes, interfaces, constants, properties, functions and methods with
// their signatures and doc comments, and empty bodies.  The tags that only
// the arginfo generator reads are left out.  Usage:
//   php scripts/gen-ide-stubs.php SRC_DIR OUT_FILE
use PhpParser\Comment\Doc;
use PhpParser\Node;
use PhpParser\Node\Expr;
use PhpParser\Node\Stmt;

require '/usr/share/php/PhpParser/autoload.php';

[, $src, $out] = $argv + [1 => null, 2 => null];
if (!$src || !$out) { fwrite(STDERR, "usage: gen-ide-stubs.php SRC_DIR OUT_FILE\n"); exit(2); }
$src = rtrim($src, '/');

$files = [];
$it = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($src, FilesystemIterator::SKIP_DOTS));
foreach ($it as $f) if (str_ends_with($f->getFilename(), '.stub.php')) $files[] = $f->getPathname();
sort($files, SORT_STRING);

// The C values of constants declared "= UNKNOWN" with "@cvalue NAME": the
// string or number that "#define NAME" gives in the sources.
$defines = [];
foreach (new RecursiveIteratorIterator(new RecursiveDirectoryIterator($src, FilesystemIterator::SKIP_DOTS)) as $f) {
    if (!preg_match('/\.(h|cpp)$/', $f->getFilename())) continue;
    preg_match_all('/^#define\s+(\w+)\s+("(?:[^"\\\\]|\\\\.)*"|-?\d+(?:\.\d+)?)\s*$/m', file_get_contents($f->getPathname()), $m, PREG_SET_ORDER);
    foreach ($m as [, $name, $value]) $defines[$name] = $value;
}

// Tags that only the arginfo generator reads.
const GENERATOR_TAGS = '(implements-at-start-up|generate-class-entries|generate-legacy-arginfo|generate-function-entries|tentative-return-type|cvalue|cname|refcount|not-serializable|strict-properties|alias|implementation-alias|compile-time-eval|frameless-function|undocumentable)';

function clean_doc(?Doc $doc): ?Doc {
    if (!$doc) return null;
    $lines = [];
    foreach (preg_split('/\R/', $doc->getText()) as $line) {
        if (preg_match('/^\s*\*?\s*@' . GENERATOR_TAGS . '\b/', $line)) continue;
        $lines[] = $line;
    }
    $text = implode("\n", $lines);
    // Nothing left but the comment's frame.
    if (!preg_match('/[^\s\/*]/', $text)) return null;
    return new Doc($text);
}

function set_doc(Node $node, ?Doc $doc): void {
    $node->setAttribute('comments', $doc ? [$doc] : []);
}

// A value for a parameter whose default the stub leaves UNKNOWN (the method
// decides it): one its declared type accepts, so the parameter stays optional.
function stand_in(?Node $type): Expr {
    $name = $type instanceof Node\Identifier ? $type->toLowerString() : null;
    return match ($name) {
        'int' => new Node\Scalar\LNumber(0),
        'float' => new Node\Scalar\DNumber(0.0),
        'string' => new Node\Scalar\String_(''),
        'bool' => new Expr\ConstFetch(new Node\Name('false')),
        'array' => new Expr\Array_([], ['kind' => Expr\Array_::KIND_SHORT]),
        default => new Expr\ConstFetch(new Node\Name('null')),
    };
}

function is_unknown(?Node $e): bool {
    return $e instanceof Expr\ConstFetch && $e->name->toString() === 'UNKNOWN';
}

// A class whose interfaces the module adds at start-up (after marking the
// methods that declare no result type) names them in its doc comment:
//   @implements-at-start-up \ArrayAccess \Countable
// The declarations implement them, and each of the class's methods that
// declares no result type where such an interface does carries
// #[\ReturnTypeWillChange], so the file loads without a deprecation.
function implement_at_start_up(Stmt\Class_ $class): void {
    $doc = $class->getDocComment();
    if (!$doc || !preg_match('/@implements-at-start-up\s+([^\n*]+)/', $doc->getText(), $m)) return;
    $methods = [];
    foreach (preg_split('/\s+/', trim($m[1])) as $name) {
        $name = ltrim($name, '\\');
        $class->implements[] = new Node\Name\FullyQualified($name);
        foreach ((new ReflectionClass($name))->getMethods() as $im) $methods[strtolower($im->getName())] = true;
    }
    foreach ($class->getMethods() as $method) {
        if ($method->returnType || !isset($methods[$method->name->toLowerString()])) continue;
        $attr = new Node\Attribute(new Node\Name\FullyQualified('ReturnTypeWillChange'));
        array_unshift($method->attrGroups, new Node\AttributeGroup([$attr]));
    }
}

$parser = (new PhpParser\ParserFactory())->create(PhpParser\ParserFactory::ONLY_PHP7);
$byNamespace = [];
$finder = new PhpParser\NodeFinder();
foreach ($files as $file) {
    $stmts = $parser->parse(file_get_contents($file));
    $resolver = new PhpParser\NodeTraverser();
    $resolver->addVisitor(new PhpParser\NodeVisitor\NameResolver(null, ['replaceNodes' => false]));
    $stmts = $resolver->traverse($stmts);
    // A file either declares one namespace or lives in the global one.
    $ns = '';
    $decls = $stmts;
    foreach ($stmts as $s) {
        if ($s instanceof Stmt\Namespace_) { $ns = $s->name ? $s->name->toString() : ''; $decls = $s->stmts; }
    }
    foreach ($decls as $decl) {
        if ($decl instanceof Stmt\Nop) continue;
        if ($decl instanceof Stmt\Class_) implement_at_start_up($decl);
        foreach ($finder->find([$decl], fn($n) => $n instanceof Stmt\ClassLike || $n instanceof Stmt\ClassMethod
                || $n instanceof Stmt\Function_ || $n instanceof Stmt\Property || $n instanceof Stmt\ClassConst
                || $n instanceof Stmt\Const_) as $n) {
            set_doc($n, clean_doc($n->getDocComment()));
        }
        foreach ($finder->findInstanceOf([$decl], Node\Param::class) as $p) {
            if (is_unknown($p->default)) $p->default = stand_in($p->type instanceof Node\NullableType ? null : $p->type);
        }
        $byNamespace[$ns][] = [$decl, $file];
    }
}

// Constants whose value is C's: read again from the stub text (the doc
// comment above was cleaned of its @cvalue).
foreach ($byNamespace as $ns => $decls) {
    foreach ($decls as [$decl, $file]) {
        foreach ($finder->findInstanceOf([$decl], Stmt\ClassConst::class) as $c) {
            foreach ($c->consts as $const) {
                if (!is_unknown($const->value)) continue;
                $text = file_get_contents($file);
                $name = $const->name->toString();
                if (!preg_match('/@cvalue\s+(\w+)\s*\*\/\s*(?:\w+\s+)*const\s+' . $name . '\b/s', $text, $cv) || !isset($defines[$cv[1]])) {
                    fwrite(STDERR, "$file: no value found for the constant $name\n");
                    exit(1);
                }
                $literal = $defines[$cv[1]];
                if ($literal[0] === '"') {
                    $value = stripcslashes(substr($literal, 1, -1));
                    $const->value = new Node\Scalar\String_($value, ['kind' => Node\Scalar\String_::KIND_DOUBLE_QUOTED]);
                } else {
                    $const->value = str_contains($literal, '.') ? new Node\Scalar\DNumber((float)$literal) : new Node\Scalar\LNumber((int)$literal);
                }
            }
        }
    }
}

// Namespaces in name order, each with its files' declarations in file
// order; then every class after the parent and interfaces it names, so that
// the file also loads in a PHP without the module (a check compares it with
// the module's classes that way).
ksort($byNamespace, SORT_STRING);
$queue = [];
foreach ($byNamespace as $ns => $decls) foreach ($decls as [$decl]) $queue[] = [$ns, $decl];
$declared = [];
foreach ($queue as [, $decl]) if ($decl instanceof Stmt\ClassLike) $declared[strtolower($decl->namespacedName->toString())] = false;
$needs = function (Node $decl): array {
    $names = [];
    if ($decl instanceof Stmt\Class_) $names = array_merge($decl->extends ? [$decl->extends] : [], $decl->implements);
    elseif ($decl instanceof Stmt\Interface_) $names = $decl->extends;
    return array_map(fn($n) => strtolower($n->getAttribute('resolvedName', $n)->toString()), $names);
};
$ordered = [];
while ($queue) {
    foreach ($queue as $i => [$ns, $decl]) {
        $ready = true;
        foreach ($needs($decl) as $name) if (isset($declared[$name]) && !$declared[$name]) $ready = false;
        if (!$ready) continue;
        if ($decl instanceof Stmt\ClassLike) $declared[strtolower($decl->namespacedName->toString())] = true;
        $ordered[] = [$ns, $decl];
        unset($queue[$i]);
        continue 2;
    }
    fwrite(STDERR, "the stubs' classes extend each other in a circle\n");
    exit(1);
}
$printer = new PhpParser\PrettyPrinter\Standard(['shortArraySyntax' => true]);
$text = "<?php\n\n// Declarations of the classes, interfaces, constants and functions of the\n"
      . "// qon extension, for IDEs and static analysers; never loaded beside the module.\n"
      . "// Generated by scripts/gen-ide-stubs from the src/**/*.stub.php files:\n"
      . "// edit those, not this file.\n";
// One namespace block for each run of declarations of one namespace.
for ($i = 0; $i < count($ordered); $i = $j) {
    $ns = $ordered[$i][0];
    for ($j = $i; $j < count($ordered) && $ordered[$j][0] === $ns; $j++);
    $body = $printer->prettyPrint(array_column(array_slice($ordered, $i, $j - $i), 1));
    $body = preg_replace('/^(?=.)/m', '    ', $body);
    $text .= "\nnamespace" . ($ns === '' ? '' : " $ns") . " {\n" . $body . "\n}\n";
}
file_put_contents($out, $text);
