// Plain property accessors: a getter returns the property, a setter stores
// its one argument unchanged and returns the object, so calls chain.
#pragma once

#include "support/errors.h"
#include "support/props.h"
#include "support/value.h"

namespace qon {

// The property of one accessor, found on its first call in the class that
// declares the accessor method: $this is always of that class or a
// subclass, where the property keeps its slot.  A property that class does
// not declare (a dynamic one) is reached by name.
struct AccessorProp {
    DeclaredProp prop;
    bool resolved = false;
    bool declared = false;
};

inline const DeclaredProp* accessor_prop(AccessorProp& a, zend_execute_data* execute_data, zend_string* name) {
#ifdef ZTS
    return nullptr;
#else
    if (!a.resolved) {
        zend_class_entry* scope = execute_data->func->common.scope;
        auto* info = scope ? static_cast<zend_property_info*>(zend_hash_find_ptr(&scope->properties_info, name)) : nullptr;
        if (info && !(info->flags & ZEND_ACC_STATIC) && scope->type == ZEND_INTERNAL_CLASS) {
            a.prop.name = name;
            a.prop.offset = info->offset;
            a.declared = true;
        }
        a.resolved = true;
    }
    return a.declared ? &a.prop : nullptr;
#endif
}

inline void getter_body(zend_execute_data* execute_data, zval* return_value, zend_string* name,
                        AccessorProp* cached = nullptr) {
    if (zend_parse_parameters_none() == FAILURE) return;
    if (const DeclaredProp* p = cached ? accessor_prop(*cached, execute_data, name) : nullptr) {
        Value(p->slot(Z_OBJ_P(ZEND_THIS))).ret(return_value);
        return;
    }
    prop(Z_OBJ_P(ZEND_THIS), name).ret(return_value);
}

inline void setter_body(zend_execute_data* execute_data, zval* return_value, zend_string* name,
                        AccessorProp* cached = nullptr) {
    zval* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    if (const DeclaredProp* p = cached ? accessor_prop(*cached, execute_data, name) : nullptr) {
        p->set(Z_OBJ_P(ZEND_THIS), value);
    } else {
        set_prop(Z_OBJ_P(ZEND_THIS), name, value);
    }
    return_this(ZEND_THIS, return_value);
}

}  // namespace qon

// QON_GETTER(Qon_Crypt, getKey, key) / QON_SETTER(Qon_Crypt, setKey, key):
// the property is the qon::names entry of that name.
#define QON_GETTER(cls, method, prop_name)                                              \
    QON_METHOD(cls, method) {                                                           \
        static qon::AccessorProp cached;                                                \
        qon::getter_body(execute_data, return_value, qon::names::prop_name, &cached);   \
    }
#define QON_SETTER(cls, method, prop_name)                                              \
    QON_METHOD(cls, method) {                                                           \
        static qon::AccessorProp cached;                                                \
        qon::setter_body(execute_data, return_value, qon::names::prop_name, &cached);   \
    }
