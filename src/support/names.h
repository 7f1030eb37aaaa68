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
    X(autoincrement) \
    X(b)             \
    X(baseUri)       \
    X(block)         \
    X(body)          \
    X(bundled)       \
    X(checked)       \
    X(client)        \
    X(createFunction) \
    X(cache)         \
    X(data)          \
    X(db)            \
    X(defaults)      \
    X(di)            \
    X(domain)        \
    X(driver)        \
    X(driverName)    \
    X(encrypt)       \
    X(error)         \
    X(expiration)    \
    X(fields)        \
    X(file)          \
    X(files)         \
    X(filters)       \
    X(from)          \
    X(get)           \
    X(headers)       \
    X(height)        \
    X(hooks)         \
    X(httpOnly)      \
    X(id)            \
    X(identifier)    \
    X(image)         \
    X(i18n)          \
    X(input)         \
    X(inputIndex)    \
    X(inputLength)   \
    X(isLoaded)      \
    X(key)           \
    X(labels)        \
    X(lastInsertId)  \
    X(lookAhead)     \
    X(loops)         \
    X(messages)      \
    X(mime)          \
    X(name)          \
    X(opcodes)       \
    X(options)       \
    X(output)        \
    X(path)          \
    X(post)          \
    X(prefixes)      \
    X(primary)       \
    X(redirects)     \
    X(relations)     \
    X(rules)         \
    X(salt)          \
    X(secure)        \
    X(server)        \
    X(service)       \
    X(started)       \
    X(staticUri)     \
    X(status)        \
    X(type)          \
    X(validation)    \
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
