--TEST--
Qon\Http\Response: status predicates over integer, string, float and odd status values
--FILE--
<?php
$r = new Qon\Http\Response();

// Predicates over status values: identity for isOk/isForbidden/isNotFound,
// loose comparison for the lists and the ranges.
$names = ['isEmpty', 'isInformational', 'isOk', 'isSuccessful', 'isRedirect', 'isRedirection',
          'isForbidden', 'isNotFound', 'isClientError', 'isServerError'];
foreach ([100, 200, "200", 200.0, 201, "204", 299, 304, 307, 308, 403, "404", 404, 499, 500, 599, 600, "abc", null] as $s) {
    $r->setStatus($s);
    $true = array_filter($names, fn($m) => $r->$m());
    echo str_pad(var_export($s, true), 6), ': ', implode(' ', $true), "\n";
}
?>
--EXPECT--
100   : isInformational
200   : isOk isSuccessful
'200' : isSuccessful
200.0 : isSuccessful
201   : isEmpty isSuccessful
'204' : isEmpty isSuccessful
299   : isSuccessful
304   : isEmpty isRedirection
307   : isRedirect isRedirection
308   : isRedirection
403   : isForbidden isClientError
'404' : isClientError
404   : isNotFound isClientError
499   : isClientError
500   : isServerError
599   : isServerError
600   : 
'abc' : 
NULL  : 
