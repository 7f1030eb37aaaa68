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

#include <string_view>

#include "support/engine.h"

// The list is a macro that takes another macro, X, and applies it to each name, so the
// declarations, the definitions and the interning all come from the same entries and cannot drift
// apart. An entry serves both as a C++ variable and, through #n, as the exact text of the string,
// so it must be a valid identifier and not a keyword: `default` could not be listed, while
// `defaults` can. A name entered twice stops the build at its second definition. Each line but the
// last needs its trailing backslash, or the list ends early.
#define QON_NAMES(X) \
    X(_url)                     \
    X(a)                        \
    X(action)                   \
    X(actionSuffix)             \
    X(activeHandler)            \
    X(address)                  \
    X(after)                    \
    X(aliases)                  \
    X(autoincrement)            \
    X(autoRender)               \
    X(b)                        \
    X(baseUri)                  \
    X(before)                   \
    X(block)                    \
    X(body)                     \
    X(bundled)                  \
    X(cache)                    \
    X(callbacks)                \
    X(checked)                  \
    X(cipher)                   \
    X(client)                   \
    X(clients)                  \
    X(collector)                \
    X(compile)                  \
    X(compileDir)               \
    X(compiler)                 \
    X(content)                  \
    X(controller)               \
    X(createFunction)           \
    X(data)                     \
    X(dataGenerator)            \
    X(db)                       \
    X(defaultAction)            \
    X(defaultHandler)           \
    X(defaultMessages)          \
    X(defaultModule)            \
    X(defaultNamespace)         \
    X(defaults)                 \
    X(detailed)                 \
    X(di)                       \
    X(dispatcher)               \
    X(docType)                  \
    X(domain)                   \
    X(driver)                   \
    X(driverName)               \
    X(encrypt)                  \
    X(endedByBefore)            \
    X(engines)                  \
    X(env)                      \
    X(error)                    \
    X(escape)                   \
    X(expiration)               \
    X(fields)                   \
    X(file)                     \
    X(files)                    \
    X(filters)                  \
    X(finished)                 \
    X(forwarded)                \
    X(forwards)                 \
    X(fragmentSize)             \
    X(from)                     \
    X(functions)                \
    X(get)                      \
    X(handler)                  \
    X(handlers)                 \
    X(handlerSuffix)            \
    X(headers)                  \
    X(height)                   \
    X(hooks)                    \
    X(httpMethod)               \
    X(httpOnly)                 \
    X(humanLabels)              \
    X(i18n)                     \
    X(id)                       \
    X(identifier)               \
    X(image)                    \
    X(initialize)               \
    X(input)                    \
    X(inputIndex)               \
    X(inputLength)              \
    X(isLoaded)                 \
    X(key)                      \
    X(labels)                   \
    X(lastHandler)              \
    X(lastInsertId)             \
    X(layoutsDir)               \
    X(loader)                   \
    X(lookAhead)                \
    X(loops)                    \
    X(magic)                    \
    X(mainView)                 \
    X(message)                  \
    X(messages)                 \
    X(meta)                     \
    X(method)                   \
    X(methods)                  \
    X(methodToRegexToRoutesMap) \
    X(mime)                     \
    X(mode)                     \
    X(model)                    \
    X(module)                   \
    X(modules)                  \
    X(name)                     \
    X(objects)                  \
    X(opcodes)                  \
    X(options)                  \
    X(output)                   \
    X(params)                   \
    X(parsed)                   \
    X(parser)                   \
    X(partialsDir)              \
    X(path)                     \
    X(plain)                    \
    X(post)                     \
    X(prefixes)                 \
    X(previousAction)           \
    X(previousHandler)          \
    X(previousModule)           \
    X(primary)                  \
    X(protocolVersion)          \
    X(ready)                    \
    X(redirects)                \
    X(regex)                    \
    X(regexMap)                 \
    X(relations)                \
    X(request)                  \
    X(response)                 \
    X(returnedValue)            \
    X(route)                    \
    X(routeMap)                 \
    X(routeParser)              \
    X(router)                   \
    X(routeRegex)               \
    X(routes)                   \
    X(routeUri)                 \
    X(rules)                    \
    X(salt)                     \
    X(secure)                   \
    X(server)                   \
    X(service)                  \
    X(silent)                   \
    X(skip)                     \
    X(socket)                   \
    X(sockets)                  \
    X(started)                  \
    X(staticRouteMap)           \
    X(staticRoutes)             \
    X(staticUri)                \
    X(status)                   \
    X(styles)                   \
    X(tick)                     \
    X(title)                    \
    X(titleSeparator)           \
    X(translate)                \
    X(trimPath)                 \
    X(type)                     \
    X(valid)                    \
    X(validation)               \
    X(validators)               \
    X(values)                   \
    X(variableRouteData)        \
    X(variables)                \
    X(verbose)                  \
    X(view)                     \
    X(viewsDir)                 \
    X(width)

namespace qon {
namespace names {
// Only a declaration belongs here, because many source files include this header and a definition
// in each would clash at link time; the single definition comes from the same list in names.cpp.
// The pointers are not const, since intern_names() assigns them while the module starts. Until
// then they are null, so a static initialiser that runs as the library loads must not read them.
// The text keeps the case of the identifier: `viewsDir` is the string "viewsDir", which suits
// property names, whereas the engine's function tables are keyed in lower case and would not find
// a mixed-case method under it.
#define QON_DECLARE_NAME(n) extern zend_string* n;
// For the entry `data` this expands to `extern zend_string* data;` inside qon::names, where such
// common words do not collide with other identifiers of the module. The semicolon is part of the
// helper macro, so none follows the list. The helper is undefined straight afterwards to keep it
// out of the including files, but QON_NAMES itself has to stay defined, because names.cpp expands
// it twice more. Interned strings are not reference counted, so code that borrows one of these
// pointers has no need to add or release a reference, and the same pointer serves every request of
// the process.
QON_NAMES(QON_DECLARE_NAME)
#undef QON_DECLARE_NAME
}  // namespace names

// Interns the names; module start-up calls it before registering classes.
void intern_names();

// Any other fixed text a class keeps as a name (a key, a header, a method
// name in lower case), interned for the process at module start-up.
zend_string* intern(std::string_view text);

}  // namespace qon
