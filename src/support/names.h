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
    X(aliases)       \
    X(b)             \
    X(baseUri)       \
    X(block)         \
    X(body)          \
    X(bundled)       \
    X(checked)       \
    X(createFunction) \
    X(cache)         \
    X(data)          \
    X(defaults)      \
    X(defaultMessages) \
    X(detailed)      \
    X(di)            \
    X(domain)        \
    X(encrypt)       \
    X(expiration)    \
    X(file)          \
    X(files)         \
    X(filters)       \
    X(get)           \
    X(headers)       \
    X(height)        \
    X(hooks)         \
    X(httpOnly)      \
    X(humanLabels)   \
    X(image)         \
    X(i18n)          \
    X(input)         \
    X(inputIndex)    \
    X(inputLength)   \
    X(key)           \
    X(labels)        \
    X(lookAhead)     \
    X(loops)         \
    X(messages)      \
    X(methods)       \
    X(mime)          \
    X(name)          \
    X(objects)       \
    X(opcodes)       \
    X(options)       \
    X(output)        \
    X(path)          \
    X(plain)         \
    X(post)          \
    X(prefixes)      \
    X(redirects)     \
    X(rules)         \
    X(salt)          \
    X(secure)        \
    X(server)        \
    X(skip)          \
    X(started)       \
    X(staticUri)     \
    X(status)        \
    X(styles)        \
    X(translate)     \
    X(type)          \
    X(valid)         \
    X(validators)    \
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
