#include "support/register.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace qon {

namespace {

// Property slots to fill, by the class that declared the initialiser.  Built
// at start-up and only read afterwards.
std::unordered_map<const zend_class_entry*, std::vector<uint32_t>>& initialisers() {
    static std::unordered_map<const zend_class_entry*, std::vector<uint32_t>> table;
    return table;
}

zend_object* create_with_arrays(zend_class_entry* ce) {
    zend_object* obj = zend_objects_new(ce);
    object_properties_init(obj, ce);
    auto& table = initialisers();
    for (const zend_class_entry* c = ce; c; c = c->parent) {
        auto it = table.find(c);
        if (it == table.end()) continue;
        for (uint32_t offset : it->second) {
            zval* slot = OBJ_PROP(obj, offset);
            if (Z_TYPE_P(slot) == IS_NULL) array_init(slot);
        }
        break;
    }
    return obj;
}

void split(const char* full_name, std::string& ns, std::string& name) {
    const char* last = strrchr(full_name, '\\');
    if (last) {
        ns.assign(full_name, last - full_name);
        name.assign(last + 1);
    } else {
        ns.clear();
        name.assign(full_name);
    }
}

}  // namespace

zend_class_entry* find_class_lc(const char* lcname) {
    return static_cast<zend_class_entry*>(zend_hash_str_find_ptr(CG(class_table), lcname, strlen(lcname)));
}

bool registered(zend_class_entry* ce, const char* full_name) {
    if (ce) return true;
    std::string ns, name;
    split(full_name, ns, name);
    zend_error(E_CORE_ERROR, "%s\\%s: class registration has failed.", ns.c_str(), name.c_str());
    return false;
}

bool parent_ok(zend_class_entry* parent, const char* full_name) {
    if (parent) return true;
    std::string ns, name;
    split(full_name, ns, name);
    fprintf(stderr, "Can't register class %s::%s with null parent\n", ns.c_str(), name.c_str());
    return false;
}

bool subclass_registered(zend_class_entry* ce, zend_class_entry* parent, const char* full_name) {
    if (ce) return true;
    fprintf(stderr, "Error: Class to extend '%s' was not found when registering class '%s'\n",
            parent ? ZSTR_VAL(parent->name) : "(null)", full_name);
    return false;
}

void array_initialiser(zend_class_entry* ce, std::initializer_list<const char*> props) {
    std::vector<uint32_t> offsets;
    for (const char* name : props) {
        auto* info = static_cast<zend_property_info*>(zend_hash_str_find_ptr(&ce->properties_info, name, strlen(name)));
        if (info && !(info->flags & ZEND_ACC_STATIC)) offsets.push_back(info->offset);
    }
    initialisers()[ce] = std::move(offsets);
    ce->create_object = create_with_arrays;
}

}  // namespace qon
