--TEST--
Qon\Cli\Router: argument vectors into route results
--FILE--
<?php
class Flag { function __construct(public $s) {} function __toString(): string { return $this->s; } }
function show(array $argv) {
    $r = (new Qon\Cli\Router)->handle($argv);
    $p = [];
    foreach ($r["params"] as $k => $v) $p[] = var_export($k, true) . "=>" . (is_object($v) ? get_class($v) : str_replace("\n", "", var_export($v, true)));
    printf("%-40s %s/%s/%s [%s]\n", json_encode(array_slice($argv, 1)), var_export($r["module"], true),
           var_export($r["handler"], true), var_export($r["action"], true), implode(", ", $p));
}
$cases = [
    [],
    ["app.php"],
    ["app.php", "--handler=user_list", "42", "--action=show", "--verbose", "--limit=a=b"],
    ["app.php", "x", "-v", "--module"],
    ["app.php", "--module=admin", "--handler=user", "--action=list"],
    ["app.php", "--a=b=c", "--b=", "--c"],
    ["app.php", "--=x", "--", "-x", "---x", "-", ""],
    ["app.php", "--module=0", "--handler=", "--action"],
    ["app.php", "--handler=a", "--handler=b"],
    ["app.php", "--x=1", "y", "--x=2"],
    ["app.php", "first", "--0=z", "--7=q", "--07=r"],
    ["app.php", 5, 1.5, null, true, false, [1]],
    ["app.php", new Flag("--obj=1"), new Flag("plain")],
    ["app.php", "--emoji=\u{1F600}", "--sp ace=a b", "--nul\0key=v"],
    ["app.php" => "app.php", "k" => "--handler=h", 9 => "pos"],
];
foreach ($cases as $argv) show($argv);
// The script name is the first element in the array's order, whatever its key.
show([3 => "--handler=skipped", 1 => "--handler=taken"]);
--EXPECT--
[]                                       'shell'/'main'/'main' []
[]                                       'shell'/'main'/'main' []
["--handler=user_list","42","--action=show","--verbose","--limit=a=b"] 'shell'/'user_list'/'show' [0=>'42', 'verbose'=>NULL, 'limit'=>'a=b']
["x","-v","--module"]                    'shell'/'main'/'main' [0=>'x', 1=>'-v', 'module'=>NULL]
["--module=admin","--handler=user","--action=list"] 'admin'/'user'/'list' []
["--a=b=c","--b=","--c"]                 'shell'/'main'/'main' ['a'=>'b=c', 'b'=>'', 'c'=>NULL]
["--=x","--","-x","---x","-",""]         'shell'/'main'/'main' ['=x'=>NULL, ''=>NULL, 0=>'-x', '-x'=>NULL, 1=>'-', 2=>'']
["--module=0","--handler=","--action"]   'shell'/'main'/'main' ['module'=>'0', 'handler'=>'', 'action'=>NULL]
["--handler=a","--handler=b"]            'shell'/'b'/'main' []
["--x=1","y","--x=2"]                    'shell'/'main'/'main' ['x'=>'2', 0=>'y']
["first","--0=z","--7=q","--07=r"]       'shell'/'main'/'main' [0=>'z', 7=>'q', '07'=>'r']
[5,1.5,null,true,false,[1]]              'shell'/'main'/'main' [0=>5, 1=>1.5, 2=>NULL, 3=>true, 4=>false, 5=>array (  0 => 1,)]
[{"s":"--obj=1"},{"s":"plain"}]          'shell'/'main'/'main' ['obj'=>'1', 0=>Flag]
["--emoji=\ud83d\ude00","--sp ace=a b","--nul\u0000key=v"] 'shell'/'main'/'main' ['emoji'=>'😀', 'sp ace'=>'a b', 'nul' . "\0" . 'key'=>'v']
{"k":"--handler=h","0":"pos"}            'shell'/'h'/'main' [0=>'pos']
["--handler=taken"]                      'shell'/'taken'/'main' []
