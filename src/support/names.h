// Known names: the property (and method) names the framework reads and
// writes on its own objects, interned once at module start-up with their
// hashes precomputed.  Use them wherever the name is fixed:
//
//   qon::prop(obj, qon::names::data);
//   qon::set_prop(obj, qon::names::filters, value);
//
// A name missing here is added to the list (kept in alphabetical order);
// the identifier is the name itself.
#pragma once

#include "support/engine.h"

#define QON_NAMES(X) \
    X(a)             \
    X(action)        \
    X(b)             \
    X(baseUri)       \
    X(block)         \
    X(body)          \
    X(bundled)       \
    X(checked)       \
    X(collector)     \
    X(controller)    \
    X(createFunction) \
    X(cache)         \
    X(data)          \
    X(dataGenerator) \
    X(defaultAction) \
    X(defaultHandler) \
    X(defaultModule) \
    X(defaults)      \
    X(detailed)      \
    X(di)            \
    X(dispatcher)    \
    X(domain)        \
    X(encrypt)       \
    X(error)         \
    X(expiration)    \
    X(file)          \
    X(files)         \
    X(filters)       \
    X(get)           \
    X(handler)       \
    X(headers)       \
    X(height)        \
    X(hooks)         \
    X(httpMethod)    \
    X(httpOnly)      \
    X(image)         \
    X(i18n)          \
    X(input)         \
    X(inputIndex)    \
    X(inputLength)   \
    X(key)           \
    X(lookAhead)     \
    X(loops)         \
    X(methods)       \
    X(method)        \
    X(methodToRegexToRoutesMap) \
    X(mime)          \
    X(module)        \
    X(name)          \
    X(objects)       \
    X(opcodes)       \
    X(options)       \
    X(output)        \
    X(params)        \
    X(path)          \
    X(plain)         \
    X(post)          \
    X(prefixes)      \
    X(ready)         \
    X(redirects)     \
    X(regex)         \
    X(regexMap)      \
    X(route)         \
    X(routeMap)      \
    X(routeParser)   \
    X(routeRegex)    \
    X(routes)        \
    X(routeUri)      \
    X(rules)         \
    X(salt)          \
    X(secure)        \
    X(server)        \
    X(skip)          \
    X(silent)        \
    X(started)       \
    X(staticRouteMap) \
    X(staticRoutes)  \
    X(staticUri)     \
    X(status)        \
    X(styles)        \
    X(type)          \
    X(variableRouteData) \
    X(variables)     \
    X(width)

namespace qon {
namespace names {
#define QON_DECLARE_NAME(n) extern zend_string* n;
QON_NAMES(QON_DECLARE_NAME)
#undef QON_DECLARE_NAME
}  // namespace names

// Interns the names; module start-up calls it before registering classes.
void intern_names();

}  // namespace qon
