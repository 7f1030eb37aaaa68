<?php
// Validating a 20-field sign-up form with 40 rules, valid and invalid:
// Qon\Validation against the same checks through Debian's
// php-illuminate-validation and against a hand-written plain PHP version.
// Each row's "php" column is the peer named in its label; the ratio is the
// peer's time over qon's.  "build + validate" makes the run (and the
// library's validator) from the rules on every call, as a request does;
// "validate" reuses one made beforehand with new data.
require __DIR__ . '/harness.php';

// The hand-written checks use ctype, as such code does: a configuration
// without it runs this script again with the extension added.
if (!extension_loaded('ctype')) {
    if (getenv('QON_BENCH_CTYPE')) exit("ctype cannot be loaded\n");
    $cmd = array_merge(qon_bench_php(), ['-d', 'extension=ctype', __FILE__]);
    $p = proc_open($cmd, [STDIN, STDOUT, STDERR], $pipes, null, getenv() + ['QON_BENCH_CTYPE' => '1']);
    exit(proc_close($p));
}

new Qon\Di();

$valid = [
    'name' => 'Anna', 'surname' => 'Kowalska', 'email' => 'anna@example.com', 'age' => '34', 'country' => 'pl',
    'zip' => '00950', 'city' => 'Warszawa', 'street' => 'Marszalkowska 10', 'phone' => '+48123456789',
    'website' => 'https://example.com/anna', 'username' => 'anna34', 'password' => 'correct horse', 'confirm' => 'correct horse',
    'newsletter' => '1', 'gender' => 'f', 'language' => 'pl', 'company' => 'Example Ltd', 'vat' => 'PL1234567',
    'nickname' => 'Ania', 'terms' => '1',
];
$invalid = [
    'name' => 'A1', 'surname' => '', 'email' => 'anna(at)example', 'age' => '17', 'country' => 'xx', 'zip' => '0095',
    'city' => 'W', 'street' => 'M', 'phone' => 'call me', 'website' => 'example', 'username' => 'an na',
    'password' => 'short', 'confirm' => 'other', 'newsletter' => '2', 'gender' => 'q', 'language' => 'xx',
    'company' => 'E', 'vat' => 'PL-12', 'nickname' => 'Ania2', 'terms' => '0',
];

$qonRules = [
    'name' => 'required|alpha|length:2,30', 'surname' => 'required|alpha|length:2,30', 'email' => 'required|email',
    'age' => 'required|digit|between:18,120', 'country' => 'required|in:de,fr,it,es,pl', 'zip' => 'required|digit|length:5,5',
    'city' => 'required|length:2,40', 'street' => 'required|length:3,60', 'phone' => 'regex:/^\+?[0-9]{6,15}$/',
    'website' => 'url', 'username' => 'required|alnum|length:3,20', 'password' => 'required|length:8,64',
    'confirm' => 'required|same:password', 'newsletter' => 'in:0,1', 'gender' => 'in:f,m,x', 'language' => 'not_in:xx,yy',
    'company' => 'length:2,60', 'vat' => 'alnum', 'nickname' => 'alpha', 'terms' => 'required|in:1',
];
$libraryRules = [
    'name' => 'required|alpha|between:2,30', 'surname' => 'required|alpha|between:2,30', 'email' => 'required|email:filter',
    'age' => 'required|digits_between:1,3|numeric|between:18,120', 'country' => 'required|in:de,fr,it,es,pl',
    'zip' => 'required|digits:5', 'city' => 'required|between:2,40', 'street' => 'required|between:3,60',
    'phone' => ['regex:/^\+?[0-9]{6,15}$/'], 'website' => 'url', 'username' => 'required|alpha_num|between:3,20',
    'password' => 'required|between:8,64', 'confirm' => 'required|same:password', 'newsletter' => 'in:0,1',
    'gender' => 'in:f,m,x', 'language' => 'not_in:xx,yy', 'company' => 'between:2,60', 'vat' => 'alpha_num',
    'nickname' => 'alpha', 'terms' => 'required|in:1',
];

// The same checks written out by hand, with the same messages.
function plain(array $d): array
{
    $errors = [];
    $fail = function (string $field, string $text) use (&$errors) { $errors[$field][] = str_replace(':field', $field, $text); };
    $has = fn($f) => isset($d[$f]) && $d[$f] !== '';
    $len = fn($f) => mb_strlen($d[$f]);
    foreach (['name', 'surname'] as $f) {
        if (!$has($f)) { $fail($f, 'Field :field is required'); continue; }
        if (!ctype_alpha($d[$f])) $fail($f, 'Field :field must contain only letters');
        if ($len($f) < 2) $fail($f, 'Field :field must be at least 2 characters long');
        elseif ($len($f) > 30) $fail($f, 'Field :field must not exceed 30 characters long');
    }
    if (!$has('email')) $fail('email', 'Field :field is required');
    elseif (!filter_var($d['email'], FILTER_VALIDATE_EMAIL)) $fail('email', 'Field :field must be an email address');
    if (!$has('age')) $fail('age', 'Field :field is required');
    else {
        if (!ctype_digit($d['age'])) $fail('age', 'Field :field must be numeric');
        if ($d['age'] < 18 || $d['age'] > 120) $fail('age', 'Field :field must be within the range of 18 to 120');
    }
    if (!$has('country')) $fail('country', 'Field :field is required');
    elseif (!in_array($d['country'], ['de', 'fr', 'it', 'es', 'pl'])) $fail('country', 'Field :field must be a part of list: de, fr, it, es, pl');
    if (!$has('zip')) $fail('zip', 'Field :field is required');
    else {
        if (!ctype_digit($d['zip'])) $fail('zip', 'Field :field must be numeric');
        if ($len('zip') < 5) $fail('zip', 'Field :field must be at least 5 characters long');
        elseif ($len('zip') > 5) $fail('zip', 'Field :field must not exceed 5 characters long');
    }
    foreach (['city' => [2, 40], 'street' => [3, 60], 'password' => [8, 64]] as $f => [$min, $max]) {
        if (!$has($f)) { $fail($f, 'Field :field is required'); continue; }
        if ($len($f) < $min) $fail($f, "Field :field must be at least $min characters long");
        elseif ($len($f) > $max) $fail($f, "Field :field must not exceed $max characters long");
    }
    if ($has('phone') && !(preg_match('/^\+?[0-9]{6,15}$/', $d['phone'], $m) && $m[0] === $d['phone'])) {
        $fail('phone', 'Field :field does not match the required format');
    }
    if ($has('website') && !filter_var($d['website'], FILTER_VALIDATE_URL)) $fail('website', 'Field :field must be a url');
    if (!$has('username')) $fail('username', 'Field :field is required');
    else {
        if (!ctype_alnum($d['username'])) $fail('username', 'Field :field must contain only letters and numbers');
        if ($len('username') < 3) $fail('username', 'Field :field must be at least 3 characters long');
        elseif ($len('username') > 20) $fail('username', 'Field :field must not exceed 20 characters long');
    }
    if (!$has('confirm')) $fail('confirm', 'Field :field is required');
    elseif ((string)$d['confirm'] !== (string)($d['password'] ?? '')) $fail('confirm', 'Field :field and password must match');
    if ($has('newsletter') && !in_array($d['newsletter'], ['0', '1'])) $fail('newsletter', 'Field :field must be a part of list: 0, 1');
    if ($has('gender') && !in_array($d['gender'], ['f', 'm', 'x'])) $fail('gender', 'Field :field must be a part of list: f, m, x');
    if ($has('language') && in_array($d['language'], ['xx', 'yy'])) $fail('language', 'Field :field must not be a part of list: xx, yy');
    if ($has('company') && ($len('company') < 2 || $len('company') > 60)) {
        $fail('company', $len('company') < 2 ? 'Field :field must be at least 2 characters long' : 'Field :field must not exceed 60 characters long');
    }
    if ($has('vat') && !ctype_alnum($d['vat'])) $fail('vat', 'Field :field must contain only letters and numbers');
    if ($has('nickname') && !ctype_alpha($d['nickname'])) $fail('nickname', 'Field :field must contain only letters');
    if (!$has('terms')) $fail('terms', 'Field :field is required');
    elseif (!in_array($d['terms'], ['1'])) $fail('terms', 'Field :field must be a part of list: 1');
    return $errors;
}

function qon_form(array $rules, array $data): array
{
    $run = new Qon\Validation($data);
    $run->rules($rules)->validate();
    return $run->getMessages()->getData();
}

// The checks must agree before they are timed.
foreach ([$valid, $invalid] as $data) {
    [$a, $b] = [qon_form($qonRules, $data), plain($data)];
    ksort($a);
    ksort($b);
    if ($a !== $b) {
        foreach (array_unique(array_merge(array_keys($a), array_keys($b))) as $k) {
            if (($a[$k] ?? null) !== ($b[$k] ?? null)) fwrite(STDERR, "$k: qon " . json_encode($a[$k] ?? null) . ", hand-written " . json_encode($b[$k] ?? null) . "\n");
        }
        exit(1);
    }
}
$prepared = (new Qon\Validation($valid))->rules($qonRules);

$library = is_file('/usr/share/php/Illuminate/Validation/autoload.php');
if ($library) {
    require '/usr/share/php/Illuminate/Validation/autoload.php';
    $factory = new Illuminate\Validation\Factory(new Illuminate\Translation\Translator(new Illuminate\Translation\ArrayLoader(), 'en'));
    foreach ([[$valid, 0], [$invalid, count(plain($invalid))]] as [$data, $fields]) {
        if (count($factory->make($data, $libraryRules)->errors()->toArray()) !== $fields) {
            fwrite(STDERR, "the library finds other failing fields\n");
            exit(1);
        }
    }
    $libraryValidator = $factory->make($valid, $libraryRules);
} else {
    echo "php-illuminate-validation is not installed: its rows are left out\n";
}

foreach (['valid' => $valid, 'invalid' => $invalid] as $kind => $data) {
    $qonBuild = fn() => qon_form($qonRules, $data);
    $qonPrepared = function () use ($prepared, $data) { $prepared->validate($data); return $prepared->getMessages()->getData(); };
    if ($library) {
        qon_bench("$kind, build + validate: vs library", $qonBuild,
            fn() => $factory->make($data, $libraryRules)->errors()->toArray(), 5000);
        qon_bench("$kind, validate: vs library", $qonPrepared,
            function () use ($libraryValidator, $data) { $libraryValidator->setData($data); $libraryValidator->passes(); return $libraryValidator->errors()->toArray(); }, 5000);
    }
    qon_bench("$kind, build + validate: vs hand-written", $qonBuild, fn() => plain($data), 50000);
    qon_bench("$kind, validate: vs hand-written", $qonPrepared, fn() => plain($data), 50000);
}
