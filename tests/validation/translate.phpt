--TEST--
Qon\Validation translated messages: only with the flag exactly true and an "i18n" service; labels first, placeholders after
--FILE--
<?php
require __DIR__ . '/../include/message_files.inc';
require __DIR__ . '/../include/validation.inc';
$dir = message_dir(['de.php' => '<?php return [
    "Field :field is required"                        => "Feld :field ist erforderlich",
    "Field :field and :other must match"              => ":field und :other müssen gleich sein",
    "Field :field must occur together with :fields"   => ":field braucht :fields",
    "Field :field must be within the range of :min to :max" => ":field: :min bis :max",
    "Field :field must be a part of list: :values"    => "Ohne Feldnamen",
    "Own :field"                                      => "Eigen :field",
    "name" => "Name", "Password" => "Kennwort", "phone" => "Telefon", "confirm" => "Bestätigung",
    "Values must be an array" => "Werte müssen eine Liste sein",
];']);

$cases = [
    ['required', ''], [['required' => ['message' => 'Own :field']], ''], [['required' => ['label' => 'phone']], ''],
    ['between:1,5', '9'], ['in:a', 'b'], [['same' => ['other' => 'pw', 'labelOther' => 'Password']], 'x'],
    ['with:phone,mail', 'x'], ['in', 'x'],
];
$show = function (string $title, $setup) use ($cases) {
    echo "-- $title\n";
    foreach ($cases as [$rule, $value]) {
        echo outcome($rule, $value, ['pw' => 'y'], function ($run) use ($setup) {
            $run->setLabels(['f' => 'name']);
            $setup($run);
        }), "\n";
    }
};

$di = new Qon\Di();
$show('no "i18n" service', fn($run) => null);
$di->set('i18n', new Qon\I18n(['dir' => $dir, 'lang' => 'de']));
$show('translated', fn($run) => null);
$show('flag 1', fn($run) => $run->setTranslate(1));
$show('flag false', fn($run) => $run->setTranslate(false));

echo "-- the run's container is the one of its construction\n";
$run = new Qon\Validation(['f' => '']);
new Qon\Di();
$run->rule('f', 'required')->validate();
echo json_encode($run->getMessages()->getData(), JSON_UNESCAPED_UNICODE), "\n";

echo "-- no container at all: translation needs one, other flags do not\n";
(new ReflectionProperty(Qon\Di::class, 'di'))->setValue(null, null);
foreach ([true, 'yes'] as $flag) {
    echo outcome('required', '', [], fn($run) => $run->setTranslate($flag)), "\n";
}
?>
--EXPECT--
-- no "i18n" service
Field name is required
Own name
Field phone is required
Field name must be within the range of 1 to 5
Field name must be a part of list: a
Field name and Password must match
Field name must occur together with phone, mail
Qon\Exception: Values must be an array
-- translated
Feld Name ist erforderlich
Eigen Name
Feld Telefon ist erforderlich
Name: 1 bis 5
Ohne Feldnamen
Name und Kennwort müssen gleich sein
Name braucht Telefon, mail
Qon\Exception: Werte müssen eine Liste sein
-- flag 1
Field name is required
Own name
Field phone is required
Field name must be within the range of 1 to 5
Field name must be a part of list: a
Field name and Password must match
Field name must occur together with phone, mail
Qon\Exception: Werte müssen eine Liste sein
-- flag false
Field name is required
Own name
Field phone is required
Field name must be within the range of 1 to 5
Field name must be a part of list: a
Field name and Password must match
Field name must occur together with phone, mail
Qon\Exception: Werte müssen eine Liste sein
-- the run's container is the one of its construction
{"f":["Feld f ist erforderlich"]}
-- no container at all: translation needs one, other flags do not
RuntimeException: Trying to call method has on a non-object
Field f is required
