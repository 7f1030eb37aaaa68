--TEST--
Sweep of the framework paths on which one object reaches another (collector, routers, app, dispatcher, views, models, drivers, validation, auth, translator, ...), every object a recording subclass: no call by name with the wrong scope, no wrong type handed to an override
--FILE--
<?php
require __DIR__ . '/../include/sweep.inc';
// Once with every method overridden, once with the protected ones only (the
// framework's own public methods then take their shortcut).
$jobs = [];
foreach (['all', 'protected'] as $kind) {
    $jobs[] = ['label' => "paths ($kind)", 'code' => "\$GLOBALS['sw_kind'] = '$kind'; sw_drive_paths(\$from);"];
}
[$findings, $calls, $reached] = sw_run_all($jobs,
                                          realpath(__DIR__ . '/../include/sweep.inc'));
echo $findings ? implode("\n", $findings) . "\n" : "no findings\n";
// The protected steps these paths exist for.
$steps = ['qon_mvc_route_datagenerator_groupcount::getapproxchunksize', 'qon_mvc_route_datagenerator_groupcount::addvariableroute',
          'qon_mvc_route_dispatcher_groupcount::dispatchvariableroute', 'qon_i18n::pluralrules', 'qon_filter::dosanitize',
          'qon_cookies::setcookie', 'qon_crypt::doencrypt', 'qon_crypt::dodecrypt', 'qon_db_driver_pdo::where',
          'qon_auth_driver_db::completelogin', 'qon_auth_driver_model_users::fields', 'qon_log_driver_file::interpolate',
          'qon_pagination::preparebutton', 'qon_assets::minify', 'qon_loader::requirefile', 'qon_dump::output'];
$missed = array_diff($steps, $reached);
echo $missed ? "not reached: " . implode(", ", $missed) . "\n" : "every step reached\n";
?>
--EXPECT--
no findings
every step reached
