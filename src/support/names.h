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
    X(_url)            \
    X(a)               \
    X(action)          \
    X(b)               \
    X(baseUri)         \
    X(block)           \
    X(body)            \
    X(bundled)         \
    X(cache)           \
    X(checked)         \
    X(cipher)          \
    X(compiler)        \
    X(content)         \
    X(controller)      \
    X(createFunction)  \
    X(data)            \
    X(defaultAction)   \
    X(defaultHandler)  \
    X(defaultModule)   \
    X(defaults)        \
    X(detailed)        \
    X(di)              \
    X(docType)         \
    X(domain)          \
    X(encrypt)         \
    X(engines)         \
    X(env)             \
    X(error)           \
    X(escape)          \
    X(expiration)      \
    X(file)            \
    X(files)           \
    X(filters)         \
    X(functions)       \
    X(get)             \
    X(handler)         \
    X(headers)         \
    X(height)          \
    X(hooks)           \
    X(httpOnly)        \
    X(i18n)            \
    X(image)           \
    X(input)           \
    X(inputIndex)      \
    X(inputLength)     \
    X(key)             \
    X(layoutsDir)      \
    X(lookAhead)       \
    X(loops)           \
    X(mainView)        \
    X(meta)            \
    X(method)          \
    X(methods)         \
    X(mime)            \
    X(mode)            \
    X(module)          \
    X(name)            \
    X(objects)         \
    X(opcodes)         \
    X(options)         \
    X(output)          \
    X(params)          \
    X(parsed)          \
    X(parser)          \
    X(partialsDir)     \
    X(path)            \
    X(plain)           \
    X(post)            \
    X(prefixes)        \
    X(protocolVersion) \
    X(redirects)       \
    X(regexMap)        \
    X(route)           \
    X(routeRegex)      \
    X(routes)          \
    X(routeUri)        \
    X(rules)           \
    X(salt)            \
    X(secure)          \
    X(server)          \
    X(silent)          \
    X(skip)            \
    X(started)         \
    X(staticUri)       \
    X(status)          \
    X(styles)          \
    X(title)           \
    X(titleSeparator)  \
    X(type)            \
    X(values)          \
    X(view)            \
    X(viewsDir)        \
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
