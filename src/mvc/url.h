// Qon\Mvc\Url's own rel() as a direct call, for the framework's classes
// that build links through the url service.
#pragma once

#include "support/value.h"

namespace qon {

// $url->rel(uri) and $url->rel(uri, args, local) on any value: the work of
// Qon\Mvc\Url's own rel (and, while the class keeps them, its own get and
// getBaseUri) when the url's class keeps it, a call by name otherwise (also
// when `local` is no bool, so that the engine converts or refuses it as the
// call would).  May stop with qon::Thrown.
Value url_rel(const zval* url, const Value& uri);
Value url_rel(const zval* url, const Value& uri, const Value& args, const Value& local);

}  // namespace qon
