--TEST--
Qon\Mvc\View\Engine\Glenk\Parser::parse: each tag becomes one PHP line, chosen by its first token
--FILE--
<?php
$cases = [
    "{{ name }}" => '<?php echo $name ?>',
    "{% echo name %}" => '<?php echo $name ?>',
    "{% if a == b %}" => '<?php if($a == $b): ?>',
    "{% elseif a %}" => '<?php elseif($a): ?>',
    "{% else %}" => '<?php else: ?>',
    "{% endif %}" => '<?php endif ?>',
    "{% EndIf %}" => '<?php EndIf ?>',
    "{% endif ignored rest %}" => '<?php endif ?>',
    "{% foreach items as item %}" => '<?php foreach($items as $item): ?>',
    "{% endforeach %}" => '<?php endforeach ?>',
    "{% while n < 3 %}" => '<?php while($n < 3): ?>',
    "{% endwhile %}" => '<?php endwhile ?>',
    "{% endfor %}" => '<?php endfor ?>',
    "{% switch a %}" => '<?php switch($a): ?>',
    "{% case 1 %}" => '<?php case(1): ?>',
    "{% default %}" => '<?php default: ?>',
    "{% endswitch %}" => '<?php endswitch ?>',
    "{% break %}" => '<?php break; ?>',
    "{% break 2 %}" => '<?php break 2; ?>',
    "{% set total = a + b %}" => '<?php $total = $a + $b; ?>',
    "{% var total = 1 %}" => '<?php $total = 1; ?>',
    "{% SET total = 1 %}" => '',
    "{% use Foo\\Bar %}" => '<?php use Foo\Bar; ?>',
    "{% do %}" => '<?php do(): ?>',
    "{% include 'x' %}" => '',
    "{% continue %}" => '',
    "{{}}" => '<?php echo  ?>',
    "{%\n\tif\n a %}" => '<?php if($a): ?>',
];
$p = new Qon\Mvc\View\Engine\Glenk\Parser;
foreach ($cases as $tag => $want) {
    $got = $p->parse($tag);
    if ($got !== $want) echo "FAIL ", json_encode($tag), ": ", json_encode($got), "\n";
}
foreach (["{% %}", "{% (a) %}", "{{", "{% 'text' %}" => 0] as $k => $tag) {
    if (is_int($tag)) $tag = $k;
    try {
        $out = $p->parse($tag);
        echo json_encode($tag), " => ", json_encode($out), "\n";
    } catch (Qon\Exception $e) {
        echo json_encode($tag), ": ", $e->getMessage(), "\n";
    }
}
echo "done\n";
?>
--EXPECT--
"{% %}": Unexpected first tag
"{% (a) %}": Unexpected first tag
"{{" => "<?php echo  ?>"
"{% 'text' %}" => ""
done
