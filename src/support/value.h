// qon::Value: one PHP value with RAII reference counting.
//
// A Value owns exactly one reference to what it holds.  Copying adds a
// reference, moving hands it over, and destruction releases it, so class
// code never calls Z_TRY_ADDREF / zval_ptr_dtor by hand.
#pragma once

#include <string_view>
#include <utility>

#include "support/engine.h"

namespace qon {

class Value {
public:
    // Null and booleans carry no payload, but copying a zval copies its
    // payload word all the same: it is written too, so copies stay defined.
    Value() noexcept { Z_LVAL(z_) = 0; ZVAL_NULL(&z_); }
    Value(std::nullptr_t) noexcept { Z_LVAL(z_) = 0; ZVAL_NULL(&z_); }
    Value(bool b) noexcept { Z_LVAL(z_) = 0; ZVAL_BOOL(&z_, b); }
    Value(int l) noexcept { ZVAL_LONG(&z_, l); }
    Value(zend_long l) noexcept { ZVAL_LONG(&z_, l); }
    Value(double d) noexcept { ZVAL_DOUBLE(&z_, d); }
    Value(const char* s) { ZVAL_STRING(&z_, s); }
    Value(std::string_view s) { ZVAL_STRINGL_FAST(&z_, s.data(), s.size()); }
    Value(zend_string* s) { ZVAL_STR_COPY(&z_, s); }
    Value(zend_object* o) { ZVAL_OBJ_COPY(&z_, o); }
    // Borrows: takes a new reference to what z holds (references are read
    // through, so a Value never holds a PHP reference).
    explicit Value(const zval* z) {
        if (z) { ZVAL_COPY_DEREF(&z_, const_cast<zval*>(z)); } else { Z_LVAL(z_) = 0; ZVAL_NULL(&z_); }
    }
    Value(const Value& o) { ZVAL_COPY(&z_, &o.z_); }
    Value(Value&& o) noexcept { ZVAL_COPY_VALUE(&z_, &o.z_); Z_LVAL(o.z_) = 0; ZVAL_NULL(&o.z_); }
    Value& operator=(const Value& o) {
        if (this != &o) { zval old; ZVAL_COPY_VALUE(&old, &z_); ZVAL_COPY(&z_, &o.z_); release(&old); }
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (this != &o) { zval old; ZVAL_COPY_VALUE(&old, &z_); ZVAL_COPY_VALUE(&z_, &o.z_); ZVAL_NULL(&o.z_); release(&old); }
        return *this;
    }
    ~Value() { release(&z_); }

    // Takes over the reference held by z, leaving z undefined.
    static Value adopt(zval* z) noexcept {
        Value v; ZVAL_COPY_VALUE(&v.z_, z); ZVAL_UNDEF(z);
        if (Z_TYPE(v.z_) == IS_UNDEF) ZVAL_NULL(&v.z_);
        return v;
    }
    static Value array(uint32_t size = 0) { Value v; array_init_size(&v.z_, size); return v; }
    static Value adopt_str(zend_string* s) noexcept { Value v; ZVAL_STR(&v.z_, s); return v; }
    static Value adopt_arr(zend_array* a) noexcept { Value v; ZVAL_ARR(&v.z_, a); return v; }
    // Borrows an array: a new reference, or none for an immutable array
    // (the shared empty array, literals), whose count must not change.
    static Value borrow_arr(zend_array* a) noexcept {
        Value v;
        if (GC_FLAGS(a) & GC_IMMUTABLE) {
            ZVAL_ARR(&v.z_, a);
            Z_TYPE_INFO(v.z_) = IS_ARRAY;
        } else {
            GC_ADDREF(a);
            ZVAL_ARR(&v.z_, a);
        }
        return v;
    }

    zval* z() noexcept { return &z_; }
    const zval* z() const noexcept { return &z_; }

    int type() const noexcept { return Z_TYPE(z_); }
    bool is_null() const noexcept { return Z_TYPE(z_) == IS_NULL; }
    bool is_bool() const noexcept { return Z_TYPE(z_) == IS_TRUE || Z_TYPE(z_) == IS_FALSE; }
    bool is_long() const noexcept { return Z_TYPE(z_) == IS_LONG; }
    bool is_double() const noexcept { return Z_TYPE(z_) == IS_DOUBLE; }
    bool is_string() const noexcept { return Z_TYPE(z_) == IS_STRING; }
    bool is_array() const noexcept { return Z_TYPE(z_) == IS_ARRAY; }
    bool is_object() const noexcept { return Z_TYPE(z_) == IS_OBJECT; }
    bool instance_of(const zend_class_entry* ce) const noexcept {
        return is_object() && instanceof_function(Z_OBJCE(z_), ce);
    }

    // PHP truthiness: the (bool) cast, inline (zend_is_true is a call
    // around the same test).
    bool truthy() const { return i_zend_is_true(const_cast<zval*>(&z_)); }

    // The string held, as a view (only for strings).
    std::string_view sv() const noexcept { return {Z_STRVAL(z_), Z_STRLEN(z_)}; }
    zend_string* str() const noexcept { return Z_STR(z_); }
    HashTable* arr() const noexcept { return Z_ARRVAL(z_); }
    zend_object* obj() const noexcept { return Z_OBJ(z_); }
    zend_long lval() const noexcept { return Z_LVAL(z_); }

    // Conversions in PHP's sense (string conversion may raise warnings).
    Value to_string() const { return adopt_str(zval_get_string(const_cast<zval*>(&z_))); }
    zend_long to_long() const { return zval_get_long(const_cast<zval*>(&z_)); }

    // Separates the array held so that it can be written in place.
    HashTable* arr_for_write() { SEPARATE_ARRAY(&z_); return Z_ARRVAL(z_); }

    // Hands the value to the engine as a method's result.
    void ret(zval* return_value) const& { ZVAL_COPY(return_value, &z_); }
    void ret(zval* return_value) && { ZVAL_COPY_VALUE(return_value, &z_); ZVAL_NULL(&z_); }

    // zval_ptr_dtor, without the call for a value that holds no count
    // (null, numbers, interned strings, immutable arrays).
    static void release(zval* z) {
        if (Z_REFCOUNTED_P(z)) zval_ptr_dtor(z);
    }

private:
    zval z_;
};

// Lets calls take Values, zval pointers and plain C++ values alike without
// copying what the caller already holds.
inline const zval* as_zval(const Value& v) noexcept { return v.z(); }
inline const zval* as_zval(const zval* z) noexcept { return z; }
inline const zval* as_zval(zval* z) noexcept { return z; }

// `return $this;` in a method body.
inline void return_this(zval* self, zval* return_value) { RETVAL_OBJ_COPY(Z_OBJ_P(self)); }

}  // namespace qon
