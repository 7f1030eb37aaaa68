// Qon\Di\Access: objects that read services as their own properties.
//
// A read of a property the object does not have (or the caller may not
// read) asks the container for the service of that name and keeps it as a
// property, so later reads no longer come here.  A write of such a property
// registers a service in the container instead.  The container is the one
// in `di`, or the default container, which the object binds itself to on
// first use.
#include "support/qon.h"
#include "di.h"
#include "access_arginfo.h"

namespace {

// The object's container.
qon::DeclaredProp di_prop;

// The container of the object: `di` when it holds a Qon\Di, otherwise the
// default container (possibly null), which is stored in `di`.  The object
// keeps its reference in `di`, so the pointer stays valid while the caller
// does not write `di`.
zval* container(zval* self) {
    zval* di = di_prop.slot(self);
    if (di && Z_TYPE_P(di) == IS_OBJECT && instanceof_function(Z_OBJCE_P(di), qon::ce::Di)) return di;
    // Qon\Di::fetch(): the default container, or null.
    qon::Value fetched(qon::di_default());
    di_prop.set(Z_OBJ_P(self), fetched.z());
    return di_prop.slot(self);
}

// Keeps a service as the object's property of that name.  An undeclared
// name becomes a public property.  A declared property is filled only
// while it is unset or holds null, so that reading an inaccessible property
// from outside never overwrites the object's own state; its type, if any,
// is enforced.
void keep(zend_object* obj, zend_string* name, const qon::Value& service) {
    // Names the engine reserves for mangled private and protected
    // properties cannot be stored safely.
    if (ZSTR_LEN(name) > 0 && ZSTR_VAL(name)[0] == '\0') return;
    auto* info = static_cast<zend_property_info*>(zend_hash_find_ptr(&obj->ce->properties_info, name));
    if (!info || (info->flags & ZEND_ACC_STATIC)) {
        // A property table shared with another holder is copied before it
        // changes, as the engine does for its own property writes.
        if (obj->properties && GC_REFCOUNT(obj->properties) > 1) {
            if (!(GC_FLAGS(obj->properties) & IS_ARRAY_IMMUTABLE)) GC_DELREF(obj->properties);
            obj->properties = zend_array_dup(obj->properties);
        }
        if (!obj->properties) rebuild_object_properties(obj);
        zval* slot = zend_hash_find(obj->properties, name);
        if (slot && Z_TYPE_P(slot) == IS_INDIRECT) slot = Z_INDIRECT_P(slot);
        if (slot && Z_TYPE_P(slot) != IS_UNDEF) {
            qon::set_prop(obj, name, service);
            return;
        }
        zval copy;
        ZVAL_COPY(&copy, service.z());
        zend_hash_update(obj->properties, name, &copy);
        return;
    }
#if PHP_VERSION_ID >= 80100
    if (info->flags & ZEND_ACC_READONLY) return;
#endif
    zval* slot = OBJ_PROP(obj, info->offset);
    zval* held = slot;
    ZVAL_DEREF(held);
    if (Z_TYPE_P(held) != IS_UNDEF && Z_TYPE_P(held) != IS_NULL) return;
    qon::Value value = service;
    if (ZEND_TYPE_IS_SET(info->type) && !zend_verify_property_type(info, value.z(), ZEND_ARG_USES_STRICT_TYPES())) {
        throw qon::Thrown{};
    }
    qon::set_prop(obj, name, value);
}

}  // namespace

QON_METHOD(Qon_Di_Access, __get) {
    zend_string* property;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(property)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value di(container(ZEND_THIS));
    if (zend_string_equals(property, qon::names::di)) {
        std::move(di).ret(return_value);
        return;
    }
    qon::Value service = qon::di_call_get(di.z(), property);
    keep(Z_OBJ_P(ZEND_THIS), property, service);
    std::move(service).ret(return_value);
}

QON_METHOD(Qon_Di_Access, __set) {
    zend_string* property;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(property)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value di(container(ZEND_THIS));
    qon::di_call_set(di.z(), property, value).ret(return_value);
}

namespace qon {

QON_CLASS(Di_Access) {
    di_prop.init(ce::Di_Access, names::di);
#if PHP_VERSION_ID >= 80200
    // Services kept as properties are dynamic properties by design; the
    // flag passes to every class that extends this one.
    ce::Di_Access->ce_flags |= ZEND_ACC_ALLOW_DYNAMIC_PROPERTIES;
#endif
}

}  // namespace qon
