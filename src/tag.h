// Qon\Tag's element renderer as C++ calls, for the files of the class
// (src/tag.cpp, src/tag/*.cpp) and for the classes that render through the
// "tag" service (Qon\Flash, Qon\Pagination).
//
// Every call here is what calling the method by name on the object would
// do: when the object's class keeps Qon\Tag's own method, its body runs
// directly (qon::call_own); otherwise the method is called through the
// engine with the same arguments, built as PHP arrays only then.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "support/own.h"
#include "support/qon.h"

namespace qon::tag {

// Names the renderer uses, interned once at start-up.
struct Names {
    zend_string *a, *action, *alt, *button, *checkbox, *checked, *class_, *content, *endtag, *form, *href, *id, *input,
        *label, *link, *local, *meta, *method, *multiple, *name, *option, *optgroup, *password, *post, *query, *radio,
        *rel, *script, *select, *selected, *src, *style, *stylesheet, *submit, *text, *text_css, *text_js, *textarea,
        *title, *type, *value, *escape, *filters, *filter, *url, *docType, *values, *di, *for_, *post_global, *hidden,
        *file, *img, *options_key;
};
extern Names n;

// The slots of the properties the renderer reads on every element, for
// objects of Qon\Tag and its subclasses (which keep the slots they inherit).
struct Slots {
    uint32_t di, values, docType, escape;
    uint32_t filters;  // of Qon\Filter and its subclasses
};
extern Slots slots;
// The property in that slot, references read through; nullptr when unset.
inline zval* slot(zval* self, uint32_t offset) {
    zval* z = OBJ_PROP(Z_OBJ_P(self), offset);
    if (Z_TYPE_P(z) == IS_UNDEF) return nullptr;
    ZVAL_DEREF(z);
    return z;
}

// One entry of an element method's map of defaults: the attribute and its
// spec (a number: the position it takes; anything else: a literal value).
struct Spec {
    Value attr;
    Value spec;
};
using Specs = std::vector<Spec>;
// The names never written as attributes (compared loosely, as in_array).
using Skip = std::vector<Value>;

// A view of entries held elsewhere (a vector, an array, or a braced list
// that lives for the call).
template <class T>
class List {
  public:
    List() = default;
    List(const std::vector<T>& v) : data_(v.data()), size_(v.size()) {}
    // For a braced list given as an argument: it lives until the call ends.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winit-list-lifetime"
    List(std::initializer_list<T> l) : data_(l.begin()), size_(l.size()) {}
#pragma GCC diagnostic pop
    template <size_t N>
    List(const T (&a)[N]) : data_(a), size_(N) {}
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

  private:
    const T* data_ = nullptr;
    size_t size_ = 0;
};
using SpecList = List<Spec>;
using SkipList = List<Value>;

// The methods of Qon\Tag, resolved at start-up.
extern OwnMethod own_tag_html, own_prepare_tag, own_end_tag, own_has_value, own_get_value, own_input, own_a, own_img,
    own_meta;

// tagHtml(name, parameters, defaults, skip, content, close, eol, single);
// content nullptr stands for null.
Value tag_html(zval* self, zend_string* name, HashTable* parameters, SpecList defaults, SkipList skip,
               zend_string* content = nullptr, bool close = false, bool eol = false, bool single = false);
// The same with the defaults and skip list as PHP arrays (tagHtml's own
// arguments, for the method itself and callers that have arrays).
Value tag_html_arrays(zval* self, zend_string* name, HashTable* parameters, HashTable* defaults, HashTable* skip,
                      zend_string* content, bool close, bool eol, bool single);
Value prepare_tag(zval* self, zend_string* name, HashTable* attributes, SkipList skip, bool single);
Value end_tag(zval* self, zend_string* name, bool eol = true);
// hasValue(name) / getValue(name), for a name of any type: null stands for
// the empty name; an array or object goes to the method by name, whose
// string parameter decides (TypeError, or an object's string form).
bool has_value(zval* self, const zval* name);
Value get_value(zval* self, const zval* name);

// The own bodies behind the methods.
Value own_tag_html_body(zval* self, zend_string* name, HashTable* parameters, SpecList defaults, SkipList skip,
                        zend_string* content, bool close, bool eol, bool single);
Value own_prepare_tag_body(zval* self, zend_string* name, HashTable* attributes, SkipList skip, bool single);
bool own_has_value_body(zval* self, zend_string* name);
Value own_get_value_body(zval* self, zend_string* name);

// Converts tagHtml's PHP arguments to the C++ forms.
Specs specs_of(HashTable* defaults);
Skip skip_of(HashTable* skip);

// Attribute value escaping for one rendering: resolves the "filter"
// service on first use (through the container in `di`, as prepareTag
// does) and escapes natively while that service is Qon\Filter's own.
class Escaper {
  public:
    explicit Escaper(zval* self) : self_(self) {}
    // The value's string form, escaped while the object's `escape` is on.
    Value apply(const zval* value);
    // The string form escaped (escape on).
    Value escape(const zval* value);

  private:
    zval* self_;
    bool resolved_ = false;
    bool cached_ = false;  // the container keeps its own get: one look-up stands for all
    bool native_ = false;
    bool utf8_ = false;
    Value filter_;
};

// PHP's string form of a value (arrays give "Array" with the warning; an
// object without one raises its Error and stops with qon::Thrown).
Value text_of(const zval* value);
// Appends PHP's string form of a value.
void append_text(smart_str& out, const zval* value);

// The line end of generated HTML.
inline std::string_view eol_text() { return PHP_EOL; }

// An element method of Qon\Tag by name or own body: a(parameters) etc.
Value a(zval* self, HashTable* parameters);

}  // namespace qon::tag
