#include "support/persistent.h"

#include <vector>

namespace qon {

namespace {

// Every value kept and every table made, released together when the
// module shuts down (the leak check of a sanitizer build runs after the
// module is unloaded, when nothing would reach them any more).
std::vector<zval> kept_roots;
std::vector<KeptTable*> kept_tables;
std::vector<void (*)()> forgetters;
std::vector<zend_array*> start_up_tables;

void release_value(zval* z) {
    if (Z_TYPE_P(z) == IS_STRING) {
        pefree(Z_STR_P(z), 1);
        return;
    }
    if (Z_TYPE_P(z) != IS_ARRAY) return;
    HashTable* ht = Z_ARR_P(z);
    zend_string* key;
    zval* v;
    ZEND_HASH_FOREACH_STR_KEY_VAL(ht, key, v) {
        release_value(v);
        if (key) pefree(key, 1);
    }
    ZEND_HASH_FOREACH_END();
    if (!(HT_FLAGS(ht) & HASH_FLAG_UNINITIALIZED)) pefree(HT_GET_DATA_ADDR(ht), 1);
    pefree(ht, 1);
}

// Always a copy of its own: an interned string of the opcode cache lives
// only until the cache restarts.
zend_string* keep_string(zend_string* s) {
    zend_string* copy = zend_string_init(ZSTR_VAL(s), ZSTR_LEN(s), 1);
    zend_string_hash_val(copy);
    // Interned and permanent: never counted, never released.
    GC_TYPE_INFO(copy) = GC_STRING | ((IS_STR_INTERNED | IS_STR_PERSISTENT | IS_STR_PERMANENT) << GC_FLAGS_SHIFT);
    return copy;
}

// Whether the value is plain data that keep() can copy.
bool plain(const zval* value, int depth) {
    switch (Z_TYPE_P(value)) {
        case IS_NULL:
        case IS_FALSE:
        case IS_TRUE:
        case IS_LONG:
        case IS_DOUBLE:
        case IS_STRING: return true;
        case IS_ARRAY: break;
        default: return false;
    }
    if (depth > 8) return false;
    zval* v;
    ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(value), v) {
        if (!plain(v, depth + 1)) return false;
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

void keep(const zval* value, zval* out) {
    if (Z_TYPE_P(value) == IS_STRING) {
        ZVAL_INTERNED_STR(out, keep_string(Z_STR_P(value)));
        return;
    }
    if (Z_TYPE_P(value) != IS_ARRAY) {
        ZVAL_COPY_VALUE(out, value);
        return;
    }
    HashTable* src = Z_ARRVAL_P(value);
    auto* ht = static_cast<HashTable*>(pemalloc(sizeof(HashTable), 1));
    zend_hash_init(ht, zend_hash_num_elements(src), nullptr, nullptr, 1);
    bool packed = HT_IS_PACKED(src) && HT_IS_WITHOUT_HOLES(src);
    if (packed) {
        zend_hash_real_init_packed(ht);
    } else {
        zend_hash_real_init_mixed(ht);
    }
    zend_string* key;
    zend_ulong index;
    zval* v;
    ZEND_HASH_FOREACH_KEY_VAL(src, index, key, v) {
        zval copy;
        keep(v, &copy);
        if (key) {
            zend_hash_add_new(ht, keep_string(key), &copy);
        } else if (packed) {
            zend_hash_next_index_insert_new(ht, &copy);
        } else {
            zend_hash_index_add_new(ht, index, &copy);
        }
    }
    ZEND_HASH_FOREACH_END();
    // As the opcode cache marks its arrays: immutable, never collected, with
    // a count above one so that a write separates a copy.
    GC_SET_REFCOUNT(ht, 2);
    GC_TYPE_INFO(ht) = GC_ARRAY | ((IS_ARRAY_IMMUTABLE | GC_NOT_COLLECTABLE | GC_PERSISTENT) << GC_FLAGS_SHIFT);
    ZVAL_ARR(out, ht);
    Z_TYPE_INFO_P(out) = IS_ARRAY;
}

}  // namespace

bool keep_for_process(const zval* value, zval* out) {
#ifdef ZTS
    // Threads would share the kept values (and the tables that hold them)
    // without a lock: a threaded build keeps nothing.
    return false;
#endif
    ZVAL_DEREF(value);
    if (!plain(value, 0)) return false;
    keep(value, out);
    if (Z_TYPE_P(out) == IS_STRING || Z_TYPE_P(out) == IS_ARRAY) kept_roots.push_back(*out);
    return true;
}

void on_release(void (*forget)()) {
    for (auto f : forgetters) {
        if (f == forget) return;
    }
    forgetters.push_back(forget);
}

void release_kept() {
    for (auto forget : forgetters) forget();
    for (KeptTable* table : kept_tables) table->forget();
    kept_tables.clear();
    for (zval& root : kept_roots) release_value(&root);
    kept_roots.clear();
    for (zend_array* ht : start_up_tables) {
        GC_SET_REFCOUNT(ht, 1);
        zend_hash_destroy(ht);
        pefree(ht, 1);
    }
    start_up_tables.clear();
}

namespace {

template <class Entries, class Store>
zend_array* start_up_table(const Entries& entries, Store store) {
    auto* ht = static_cast<zend_array*>(pemalloc(sizeof(zend_array), 1));
    zend_hash_init(ht, static_cast<uint32_t>(entries.size()), nullptr, nullptr, 1);
    for (const auto& [name, value] : entries) {
        zval v;
        store(&v, value);
        zend_string* key = zend_string_init_interned(name.data(), name.size(), 1);
        zend_hash_update(ht, key, &v);
        zend_string_release(key);
    }
    // Marked as the kept arrays are: a count above one, so that a script
    // writing to its copy separates it rather than changing the table
    // every request shares.
    GC_SET_REFCOUNT(ht, 2);
    GC_TYPE_INFO(ht) = GC_ARRAY | ((IS_ARRAY_IMMUTABLE | GC_NOT_COLLECTABLE | GC_PERSISTENT) << GC_FLAGS_SHIFT);
    start_up_tables.push_back(ht);
    return ht;
}

}  // namespace

zend_array* persistent_table(std::initializer_list<std::pair<std::string_view, zend_long>> entries) {
    return start_up_table(entries, [](zval* v, zend_long number) { ZVAL_LONG(v, number); });
}

zend_array* persistent_table(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    return start_up_table(entries, [](zval* v, std::string_view text) {
        ZVAL_INTERNED_STR(v, zend_string_init_interned(text.data(), text.size(), 1));
    });
}

const zval* KeptTable::keep(zend_string* key, const zval* value) {
    if (!ready_) {
        zend_hash_init(&table_, 16, nullptr, nullptr, 1);
        ready_ = true;
        kept_tables.push_back(this);
    }
    if (zval* kept = zend_hash_find(&table_, key)) return kept;
    if (zend_hash_num_elements(&table_) >= limit_) return nullptr;
    zval copy;
    if (!keep_for_process(value, &copy)) return nullptr;
    return zend_hash_add_new(&table_, keep_string(key), &copy);
}

}  // namespace qon

namespace qon {

void KeptTable::forget() {
    if (!ready_) return;
    // The values are kept roots, released with the others; the keys are
    // the table's own.
    zend_string* key;
    ZEND_HASH_FOREACH_STR_KEY(&table_, key) {
        if (key) pefree(key, 1);
    }
    ZEND_HASH_FOREACH_END();
    if (!(HT_FLAGS(&table_) & HASH_FLAG_UNINITIALIZED)) pefree(HT_GET_DATA_ADDR(&table_), 1);
    ready_ = false;
}

}  // namespace qon
