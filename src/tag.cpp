// Qon\Tag: the HTML element builder, the "tag" service.
//
// This file holds the page head (title, meta list, doctype, escaping
// switch), the pre-fill value methods and the element methods (form
// controls, links, resources, meta).  The renderer they all build on is in
// tag/render.cpp, select lists in tag/select.cpp and friendly titles in
// tag/title.cpp.
//
// Element methods call each other, and the renderer, by name, so an
// application subclass that overrides input, a, tagHtml, prepareTag,
// hasValue or getValue changes every element built on it; where the class
// keeps the framework's method its body runs directly (qon::call_own).
#include "tag.h"

#include "di.h"
#include "mvc/url.h"
extern "C" {
#include "ext/standard/php_array.h"
}
#include "support/accessors.h"
#include "tag_arginfo.h"

namespace qon::tag {

// Filled by intern_names when the class is set up; the typed specs and the element methods read
// these strings afterwards without a check.
Names n;
Slots slots;
// One handle per method that other methods of the class build on. They are bound to the class in
// QON_CLASS(Tag), and call_own uses them to choose between the C++ body and a call by name.
OwnMethod own_tag_html, own_prepare_tag, own_end_tag, own_has_value, own_get_value, own_input, own_a, own_img, own_meta;

void init_escaper();

namespace {

void intern_names() {
    n.a = intern("a");
    n.action = intern("action");
    n.alt = intern("alt");
    n.button = intern("button");
    n.checkbox = intern("checkbox");
    n.checked = intern("checked");
    n.class_ = intern("class");
    n.content = intern("content");
    n.endtag = intern("endTag");
    n.form = intern("form");
    n.href = intern("href");
    n.id = intern("id");
    n.input = intern("input");
    n.label = intern("label");
    n.link = intern("link");
    n.local = intern("local");
    n.meta = intern("meta");
    n.method = intern("method");
    n.multiple = intern("multiple");
    n.name = intern("name");
    n.option = intern("option");
    n.optgroup = intern("optgroup");
    n.password = intern("password");
    n.post = intern("post");
    n.query = intern("query");
    n.radio = intern("radio");
    n.rel = intern("rel");
    n.script = intern("script");
    n.select = intern("select");
    n.selected = intern("selected");
    n.src = intern("src");
    n.style = intern("style");
    n.stylesheet = intern("stylesheet");
    n.submit = intern("submit");
    n.text = intern("text");
    n.text_css = intern("text/css");
    n.text_js = intern("text/javascript");
    n.textarea = intern("textarea");
    n.title = intern("title");
    n.type = intern("type");
    n.value = intern("value");
    n.escape = intern("escape");
    n.filters = intern("filters");
    n.filter = intern("filter");
    n.url = intern("url");
    n.docType = intern("docType");
    n.values = intern("values");
    n.di = intern("di");
    n.for_ = intern("for");
    n.hidden = intern("hidden");
    n.file = intern("file");
    n.img = intern("img");
    n.options_key = intern("options");
    n.post_global = intern("_POST");
}

// A spec with a number points at a position in the caller's parameters, while a spec with a
// string, such as the type of an input, is the default text itself.
Value pos(zend_long i) { return Value(i); }

// A service of the container held in `di`: get(name) on it (the non-object
// error when there is none).
Value service(zval* self, zend_string* name) {
    // The container is held in a Value for the whole look-up, since making a service can run PHP
    // code that replaces the di property.
    Value di = prop(self, n.di);
    if (di.is_object() && di_keeps_get(di.z())) {
        Value out;
        di_get(di.z(), name, nullptr, out.z());
        check();
        return out;
    }
    return call(di, "get", Value(name));
}

// The value under a named key, else at position 0, else null.
Value named_or_first(HashTable* parameters, zend_string* key) {
    // A named key wins even when it holds null, because the test is on the entry and not on its
    // value: ["href" => null, 0 => "x"] gives null, not "x".
    if (zval* v = zend_hash_find(parameters, key)) return Value(v);
    if (zval* v = zend_hash_index_find(parameters, 0)) return Value(v);
    return Value();
}

// The control key "local": true when absent.
Value local_of(HashTable* parameters) {
    // The value is returned as it was given. The element bodies that test it with truthy()
    // therefore treat false, null, 0 and "" alike as not local.
    if (zval* v = zend_hash_find(parameters, n.local)) return Value(v);
    return Value(true);
}

// A copy of the parameters with one key set (the caller's array is never
// changed).
Value with(const zval* parameters, zend_string* key, const Value& value) {
    Value copy(parameters);
    // The copy shares the caller's array until this call separates it; writing without it would
    // change the caller's array too.
    HashTable* ht = copy.arr_for_write();
    zval v;
    // The table takes over one reference, so the value is counted once more before it goes in. An
    // existing key keeps its place in the order, and a new one goes to the end, which is also
    // where its attribute would come in the list.
    ZVAL_COPY(&v, value.z());
    zend_hash_update(ht, key, &v);
    return copy;
}

// The map of defaults of the typed inputs, made once at start-up (they
// hold interned names and numbers only).
constexpr size_t typed_count = 7;
// One row per typed input, four specs each. The type spec must stay at index 3, where input_body
// looks for it.
Spec typed_specs[typed_count][4];

void init_typed_specs() {
    // The list must have exactly typed_count names: a shorter one would leave null strings, from
    // which no Value can be made.
    zend_string* types[typed_count] = {n.text, n.password, n.hidden, n.file, n.submit, n.checkbox, n.radio};
    for (size_t i = 0; i < typed_count; i++) {
        // Id and name both read position 0, so ["city", "Paris"] gives an input whose id and name
        // are "city" and whose value is "Paris".
        typed_specs[i][0] = {Value(n.id), Value(zend_long{0})};
        typed_specs[i][1] = {Value(n.name), Value(zend_long{0})};
        typed_specs[i][2] = {Value(n.value), Value(zend_long{1})};
        typed_specs[i][3] = {Value(n.type), Value(types[i])};
    }
}

Value input_body(zval* self, zend_string* type, HashTable* parameters) {
    for (auto& specs : typed_specs) {
        // Strings are compared by address, which is enough for the interned names the field
        // methods pass. A string with the same text at another address misses here and gets equal
        // specs built below, so the result is the same and only the short cut is lost.
        if (specs[3].spec.str() == type)
            return tag_html(self, n.input, parameters, specs, {}, nullptr, false, false, true);
    }
    // Keep these specs in step with init_typed_specs, in content and in order; otherwise the same
    // type would render differently depending on which string object carries it.
    const Spec specs[] = {
        {Value(n.id), pos(0)}, {Value(n.name), pos(0)}, {Value(n.value), pos(1)}, {Value(n.type), Value(type)}};
    return tag_html(self, n.input, parameters, specs, {}, nullptr, false, false, true);
}

Value input(zval* self, zend_string* type, zval* parameters) {
    // The lambda is the direct route for a class that keeps input; the two Values after it are the
    // arguments for the call by name when a subclass overrides it.
    return call_own(
        self, own_input, [&] { return input_body(self, type, Z_ARRVAL_P(parameters)); }, Value(type),
        Value(parameters));
}

// The parameters must be called execute_data and return_value, because the parsing macros and
// ZEND_THIS refer to the first by that name. This lets the seven field methods share one body.
void typed_input(zend_execute_data* execute_data, zval* return_value, zend_string* type) {
    zval* parameters;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(parameters)
    ZEND_PARSE_PARAMETERS_END();
    text_of(input(ZEND_THIS, type, parameters).z()).ret(return_value);
}

Value a_body(zval* self, zval* parameters) {
    HashTable* p = Z_ARRVAL_P(parameters);
    // The address is taken from the caller's own array before any copy is made: in ["users/list",
    // "Users"] it is "users/list", from position 0.
    Value href = named_or_first(p, n.href);
    Value local = local_of(p);
    zval* q = zend_hash_find(p, n.query);
    // A missing query is passed on as null, so url_rel receives the same number of arguments
    // either way.
    Value query = q ? Value(q) : Value();
    // The url service is fetched here even when local is false, since the decision is left to
    // url_rel. The other elements with an address test local first.
    Value url = service(self, n.url);
    Value resolved = url_rel(url.z(), href, query, local);
    // The resolved address is stored under the name href even when it came from position 0.
    // Element 0 stays in the copy, so the named key has to win over the position.
    Value copy = with(parameters, n.href, resolved);
    const Spec specs[] = {{Value(n.href), pos(0)}, {Value(n.text), pos(1)}, {Value(n.title), pos(2)}};
    // These keys steer the link or become its content, so they are kept out of the attributes.
    const Value skip[] = {Value(n.text), Value(n.local), Value(n.query)};
    return tag_html(self, n.a, copy.arr(), specs, skip, n.text, true);
}

Value img_body(zval* self, zval* parameters) {
    HashTable* p = Z_ARRVAL_P(parameters);
    Value copy(parameters);
    // With local false the url service is never asked for, so such an image also renders where the
    // container has none, and its src stays as written.
    if (local_of(p).truthy()) {
        Value src = named_or_first(p, n.src);
        // The new array is built from parameters again; copy held the same array up to here, so
        // nothing is lost by replacing it.
        copy = with(parameters, n.src, call(service(self, n.url), "href", src));
    }
    const Spec specs[] = {{Value(n.src), pos(0)}, {Value(n.alt), pos(1)}};
    return tag_html(self, n.img, copy.arr(), specs, {Value(n.local)}, nullptr, false, false, true);
}

Value meta_body(zval* self, zval* parameters) {
    // The content comes first and the name second: ["A small shop", "description"] describes a
    // meta element named "description".
    const Spec specs[] = {{Value(n.content), pos(0)}, {Value(n.name), pos(1)}};
    return tag_html(self, n.meta, Z_ARRVAL_P(parameters), specs, {}, nullptr, false, true, true);
}

// One array parameter.
#define QON_TAG_PARAMETERS(parameters) \
    zval* parameters;                  \
    ZEND_PARSE_PARAMETERS_START(1, 1)  \
        Z_PARAM_ARRAY(parameters)      \
    ZEND_PARSE_PARAMETERS_END()

}  // namespace

Value a(zval* self, HashTable* parameters) {
    // Borrowed with a reference of its own: the empty array literal is
    // immutable, and a call by name must not count references on it.
    Value p = Value::borrow_arr(parameters);
    // A subclass that overrides a receives the parameters through p, and the direct route reads
    // the same p, so both see one array.
    return call_own(
        self, own_a, [&] { return a_body(self, p.z()); }, p.z());
}

}  // namespace qon::tag

using namespace qon::tag;
using qon::Value;

// These accessors pass a property through unchanged. The methods that merge, convert or check a
// value, among them getDocType, setValue and setValues, are written out further down.
QON_GETTER(Qon_Tag, getDi, di)
QON_GETTER(Qon_Tag, getValues, values)
QON_SETTER(Qon_Tag, setDocType, docType)
QON_SETTER(Qon_Tag, setTitle, title)
QON_GETTER(Qon_Tag, getTitle, title)
QON_SETTER(Qon_Tag, setTitleSeparator, titleSeparator)
QON_GETTER(Qon_Tag, getTitleSeparator, titleSeparator)
QON_SETTER(Qon_Tag, setMeta, meta)
QON_GETTER(Qon_Tag, getMeta, meta)
QON_SETTER(Qon_Tag, setEscape, escape)

QON_METHOD(Qon_Tag, __construct) {
    // Arguments are rejected before the container is touched, so a wrong call leaves the object
    // without one.
    ZEND_PARSE_PARAMETERS_NONE();
    // The container is fetched once per object and kept; service() reads the property at each use,
    // so a later change to it takes effect.
    Value di = qon::call_static(qon::ce::Di, "fetch");
    qon::set_prop(ZEND_THIS, n.di, di);
}

namespace {

// appendTitle / prependTitle: the old title and the new one, joined by the
// given separator or else the object's.
void join_title(INTERNAL_FUNCTION_PARAMETERS, bool append) {
    zend_string* title;
    zend_string* separator = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(title)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(separator)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    // An empty separator counts as not given, so "" selects the object's own titleSeparator and
    // cannot be used to join two titles directly.
    Value sep = separator && ZSTR_LEN(separator) ? Value(separator) : text_of(qon::prop(self, qon::names::titleSeparator).z());
    Value old = text_of(qon::prop(self, qon::names::title).z());
    smart_str out = {};
    // Only the order of the outer parts depends on append. With the title "Shop", the separator "
    // - " and the argument "Cart", appending gives "Shop - Cart" and prepending "Cart - Shop".
    smart_str_append(&out, append ? old.str() : title);
    smart_str_append(&out, sep.str());
    smart_str_append(&out, append ? title : old.str());
    smart_str_0(&out);
    Value joined = out.s ? Value::adopt_str(smart_str_extract(&out)) : Value(ZSTR_EMPTY_ALLOC());
    qon::set_prop(self, qon::names::title, joined);
    qon::return_this(self, return_value);
}

}  // namespace

QON_METHOD(Qon_Tag, appendTitle) { join_title(INTERNAL_FUNCTION_PARAM_PASSTHRU, true); }
QON_METHOD(Qon_Tag, prependTitle) { join_title(INTERNAL_FUNCTION_PARAM_PASSTHRU, false); }

QON_METHOD(Qon_Tag, addMeta) {
    QON_TAG_PARAMETERS(parameters);
    zval* self = ZEND_THIS;
    // The element is rendered before the list is read. An overriding meta method may itself change
    // the meta property, and a list read earlier would miss that change.
    Value html = qon::call_own(
        self, own_meta, [&] { return meta_body(self, parameters); }, parameters);
    Value list = qon::prop(self, n.meta);
    if (!list.is_array()) {
        // PHP's (array) cast: null gives [], a scalar a one-element list.
        Value cast = Value::array();
        if (!list.is_null()) {
            if (list.is_object()) {
                // An object is cast through its array-cast properties. When it offers no table,
                // cast stays the empty array made above.
                HashTable* props = zend_get_properties_for(list.z(), ZEND_PROP_PURPOSE_ARRAY_CAST);
                if (props) {
                    // The second argument asks for a duplicate, so cast owns its array and the
                    // property table can be released right after. Names that look like integers
                    // become integer keys on the way.
                    cast = Value::adopt_arr(zend_proptable_to_symtable(props, 1));
                    zend_release_properties(props);
                }
            } else {
                // Writing through arr() without separating is right here, because cast was just
                // created and nothing else refers to its array.
                qon::append(cast.arr(), list);
            }
        }
        // The cast must be stored before prop_array_for_write below, which gives a property
        // without an array an empty one; the old scalar or object would be gone from the list.
        qon::set_prop(self, n.meta, cast);
    }
    qon::append(qon::prop_array_for_write(Z_OBJ_P(self), n.meta), html);
    qon::return_this(self, return_value);
}

// The field methods pass the interned name itself, which is what lets input_body find its
// ready-made specs by address.
QON_METHOD(Qon_Tag, textField) { typed_input(execute_data, return_value, n.text); }
QON_METHOD(Qon_Tag, passwordField) { typed_input(execute_data, return_value, n.password); }
QON_METHOD(Qon_Tag, hiddenField) { typed_input(execute_data, return_value, n.hidden); }
QON_METHOD(Qon_Tag, fileField) { typed_input(execute_data, return_value, n.file); }
QON_METHOD(Qon_Tag, submitButton) { typed_input(execute_data, return_value, n.submit); }
QON_METHOD(Qon_Tag, checkField) { typed_input(execute_data, return_value, n.checkbox); }
QON_METHOD(Qon_Tag, radioField) { typed_input(execute_data, return_value, n.radio); }

QON_METHOD(Qon_Tag, input) {
    zend_string* type;
    zval* parameters;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(type)
        Z_PARAM_ARRAY(parameters)
    ZEND_PARSE_PARAMETERS_END();
    // The body runs directly and not through input(): a subclass's override may call
    // parent::input, and going by name from here would lead back to that override without end. The
    // methods a, img and meta do the same.
    text_of(input_body(ZEND_THIS, type, Z_ARRVAL_P(parameters)).z()).ret(return_value);
}

QON_METHOD(Qon_Tag, button) {
    QON_TAG_PARAMETERS(parameters);
    // Position 1 is the text between the tags, so ["save", "Save it"] gives a submit button with
    // "save" as id and name and "Save it" inside. Content is skipped as an attribute for that
    // reason.
    const Spec specs[] = {
        {Value(n.id), pos(0)}, {Value(n.name), pos(0)}, {Value(n.content), pos(1)}, {Value(n.type), Value(n.submit)}};
    text_of(tag_html(ZEND_THIS, n.button, Z_ARRVAL_P(parameters), specs, {Value(n.content)}, n.content, true).z())
        .ret(return_value);
}

QON_METHOD(Qon_Tag, form) {
    QON_TAG_PARAMETERS(parameters);
    zval* self = ZEND_THIS;
    HashTable* p = Z_ARRVAL_P(parameters);
    Value copy(parameters);
    if (local_of(p).truthy()) {
        Value action = named_or_first(p, n.action);
        // An action of exactly false is left alone and the url service is not asked. Null, a
        // missing action and "" are still resolved through it.
        if (action.type() != IS_FALSE)
            copy = with(parameters, n.action, qon::call(service(self, n.url), "rel", action));
    }
    const Spec specs[] = {{Value(n.action), pos(0)}, {Value(n.method), Value(n.post)}};
    // No close flag is passed, since the controls follow as separate calls; endForm writes the end
    // tag.
    text_of(tag_html(self, n.form, copy.arr(), specs, {Value(n.local)}).z()).ret(return_value);
}

QON_METHOD(Qon_Tag, endForm) {
    ZEND_PARSE_PARAMETERS_NONE();
    text_of(end_tag(ZEND_THIS, n.form).z()).ret(return_value);
}

QON_METHOD(Qon_Tag, textArea) {
    QON_TAG_PARAMETERS(parameters);
    const Spec specs[] = {{Value(n.id), pos(0)}, {Value(n.name), pos(0)}, {Value(n.content), pos(1)}};
    // Both content and value are skipped as attributes, because the text of a textarea stands
    // between its tags and the element has no value attribute.
    text_of(tag_html(ZEND_THIS, n.textarea, Z_ARRVAL_P(parameters), specs, {Value(n.content), Value(n.value)},
                     n.content, true)
                .z())
        .ret(return_value);
}

QON_METHOD(Qon_Tag, image) {
    QON_TAG_PARAMETERS(parameters);
    zval* self = ZEND_THIS;
    // Unlike img below, this goes through own_img, so a subclass that overrides img changes image
    // as well.
    text_of(qon::call_own(
                self, own_img, [&] { return img_body(self, parameters); }, parameters)
                .z())
        .ret(return_value);
}

QON_METHOD(Qon_Tag, img) {
    QON_TAG_PARAMETERS(parameters);
    text_of(img_body(ZEND_THIS, parameters).z()).ret(return_value);
}

QON_METHOD(Qon_Tag, linkTo) {
    QON_TAG_PARAMETERS(parameters);
    // a() also takes the override into account, so ["users/list", "Users"] is rendered by the
    // subclass's a method where there is one.
    text_of(a(ZEND_THIS, Z_ARRVAL_P(parameters)).z()).ret(return_value);
}

QON_METHOD(Qon_Tag, a) {
    QON_TAG_PARAMETERS(parameters);
    text_of(a_body(ZEND_THIS, parameters).z()).ret(return_value);
}

QON_METHOD(Qon_Tag, link) {
    QON_TAG_PARAMETERS(parameters);
    zval* self = ZEND_THIS;
    HashTable* p = Z_ARRVAL_P(parameters);
    Value copy(parameters);
    if (local_of(p).truthy()) {
        // The service is asked even when no href was given, in which case it receives null. The
        // script method tests the value first.
        copy = with(parameters, n.href, qon::call(service(self, n.url), "href", named_or_first(p, n.href)));
    }
    // The type and rel defaults make this a stylesheet link unless the caller names others, so
    // ["css/site.css"] is enough.
    const Spec specs[] = {
        {Value(n.href), pos(0)}, {Value(n.type), Value(n.text_css)}, {Value(n.rel), Value(n.stylesheet)}};
    text_of(tag_html(self, n.link, copy.arr(), specs, {Value(n.local)}, nullptr, false, true, true).z())
        .ret(return_value);
}

QON_METHOD(Qon_Tag, script) {
    QON_TAG_PARAMETERS(parameters);
    zval* self = ZEND_THIS;
    HashTable* p = Z_ARRVAL_P(parameters);
    Value copy(parameters);
    if (local_of(p).truthy()) {
        Value src = named_or_first(p, n.src);
        // An inline script has no src. Resolving the missing value would give it one, and a
        // browser ignores the content of a script element that has a src.
        if (src.truthy()) copy = with(parameters, n.src, qon::call(service(self, n.url), "href", src));
    }
    const Spec specs[] = {{Value(n.src), pos(0)}, {Value(n.type), Value(n.text_js)}};
    // The finished text is held in a Value while it is copied into the buffer; it is released when
    // the method returns.
    Value html =
        text_of(tag_html(self, n.script, copy.arr(), specs, {Value(n.local), Value(n.content)}, n.content, true).z());
    smart_str out = {};
    smart_str_append(&out, html.str());
    // The line break is added here by hand, as the call above passes no eol flag, so it also
    // follows the output of an overriding tagHtml. The size less one leaves out the terminating
    // NUL.
    smart_str_appendl(&out, PHP_EOL, sizeof(PHP_EOL) - 1);
    RETURN_STR(smart_str_extract(&out));
}

QON_METHOD(Qon_Tag, style) {
    QON_TAG_PARAMETERS(parameters);
    // The stylesheet text sits at position 0, before anything else, so a single-element array is a
    // complete call.
    const Spec specs[] = {{Value(n.content), pos(0)}, {Value(n.type), Value(n.text_css)}};
    text_of(tag_html(ZEND_THIS, n.style, Z_ARRVAL_P(parameters), specs, {Value(n.content)}, n.content, true, true).z())
        .ret(return_value);
}

QON_METHOD(Qon_Tag, meta) {
    QON_TAG_PARAMETERS(parameters);
    text_of(meta_body(ZEND_THIS, parameters).z()).ret(return_value);
}

QON_METHOD(Qon_Tag, tagHtml) {
    zend_string* name;
    // The optional parameters need these starting values: parsing leaves the variables of omitted
    // arguments untouched, and the null tests below depend on that.
    zval* parameters = nullptr;
    HashTable* defaults = nullptr;
    HashTable* skip = nullptr;
    zend_string* content = nullptr;
    bool close = false, eol = false, single = false;
    ZEND_PARSE_PARAMETERS_START(1, 8)
        QON_PARAM_STR(name)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(parameters)
        Z_PARAM_ARRAY_HT(defaults)
        Z_PARAM_ARRAY_HT(skip)
        Z_PARAM_STR_OR_NULL(content)
        Z_PARAM_BOOL(close)
        Z_PARAM_BOOL(eol)
        Z_PARAM_BOOL(single)
    ZEND_PARSE_PARAMETERS_END();
    Value empty = Value::array();
    // params keeps a reference for the whole rendering, which can run PHP code through overridden
    // methods; the renderer works on the bare HashTable.
    Value params = parameters ? Value(parameters) : empty;
    // The own body is called directly, so an override of tagHtml can use its parent. Omitted
    // defaults and skip arrays become empty lists.
    own_tag_html_body(ZEND_THIS, name, params.arr(), defaults ? SpecList(specs_of(defaults)) : SpecList(),
                      skip ? SkipList(skip_of(skip)) : SkipList(), content, close, eol, single)
        .ret(return_value);
}

QON_METHOD(Qon_Tag, endTag) {
    zend_string* name;
    bool eol = true;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(name)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(eol)
    ZEND_PARSE_PARAMETERS_END();
    smart_str out = {};
    smart_str_appendl(&out, "</", 2);
    smart_str_append(&out, name);
    smart_str_appendc(&out, '>');
    // The line break is on by default here, whereas tagHtml has it off: endTag("div") gives
    // "</div>" and a line break, endTag("div", false) the tag alone.
    if (eol) smart_str_appendl(&out, PHP_EOL, sizeof(PHP_EOL) - 1);
    RETURN_STR(smart_str_extract(&out));
}

QON_METHOD(Qon_Tag, prepareTag) {
    zend_string* name;
    zval* attributes;
    HashTable* skip = nullptr;
    bool single = false;
    ZEND_PARSE_PARAMETERS_START(2, 4)
        QON_PARAM_STR(name)
        Z_PARAM_ARRAY(attributes)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(skip)
        Z_PARAM_BOOL(single)
    ZEND_PARSE_PARAMETERS_END();
    // The attributes are held for the call because preparing them can run PHP code, for instance
    // an overridden getValue, that lets go of the array.
    Value held(attributes);
    own_prepare_tag_body(ZEND_THIS, name, held.arr(), skip ? SkipList(skip_of(skip)) : SkipList(), single)
        .ret(return_value);
}

QON_METHOD(Qon_Tag, hasValue) {
    zend_string* name;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    // The class's own test runs here, whatever a subclass overrides, so that parent::hasValue ends
    // in this body. getValue below follows the same rule.
    RETURN_BOOL(own_has_value_body(ZEND_THIS, name));
}

QON_METHOD(Qon_Tag, getValue) {
    zend_string* name;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    own_get_value_body(ZEND_THIS, name).ret(return_value);
}

QON_METHOD(Qon_Tag, setValue) {
    zend_string* id;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(id)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    // The reference is followed first, since its own type is neither array nor object and an array
    // behind it would slip past the next test.
    ZVAL_DEREF(value);
    if (Z_TYPE_P(value) == IS_ARRAY || Z_TYPE_P(value) == IS_OBJECT) {
        // fail has to leave the method, as nothing after it keeps an array or object from being
        // stored. Null passes the test and is stored like a scalar.
        qon::fail("Only scalar values can be assigned to UI components");
    }
    // The value gets a reference of its own before the property is made writable, so it outlives
    // whatever the table lets go of meanwhile.
    Value held(value);
    HashTable* values = qon::prop_array_for_write(Z_OBJ_P(ZEND_THIS), n.values);
    zval copy;
    ZVAL_COPY(&copy, held.z());
    // The table takes over the reference in copy. A numeric id addresses an integer key, so
    // setValue("5", "x") writes the entry under 5, and an earlier value under the same id is
    // replaced.
    zend_symtable_update(values, id, &copy);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Tag, setValues) {
    zval* values;
    bool merge = false;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ARRAY(values)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(merge)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value current = qon::prop(self, n.values);
    // Merging needs an array to merge into; when the property holds none, the new values replace
    // it just as they do without merge.
    if (merge && current.is_array()) {
        // array_merge: string keys replace in place, integer keys are
        // numbered anew, the current ones first.
        Value merged = Value::array(zend_hash_num_elements(current.arr()) + zend_hash_num_elements(Z_ARRVAL_P(values)));
        php_array_merge(merged.arr(), current.arr());
        php_array_merge(merged.arr(), Z_ARRVAL_P(values));
        qon::set_prop(self, n.values, merged);
    } else {
        // The array is replaced as a whole and shares its storage with the caller's until one side
        // writes; setValue separates it before it does.
        qon::set_prop(self, n.values, Value(values));
    }
    qon::return_this(self, return_value);
}

QON_METHOD(Qon_Tag, getDocType) {
    ZEND_PARSE_PARAMETERS_NONE();
    // public identifier, system identifier (nullptr: the short form)
    static const char* const table[11][2] = {
        {"-//W3C//DTD HTML 3.2 Final//EN", ""},
        {"-//W3C//DTD HTML 4.01//EN", "http://www.w3.org/TR/html4/strict.dtd"},
        {"-//W3C//DTD HTML 4.01 Transitional//EN", "http://www.w3.org/TR/html4/loose.dtd"},
        {"-//W3C//DTD HTML 4.01 Frameset//EN", "http://www.w3.org/TR/html4/frameset.dtd"},
        {nullptr, nullptr},
        {"-//W3C//DTD XHTML 1.0 Strict//EN", "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd"},
        {"-//W3C//DTD XHTML 1.0 Transitional//EN", "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd"},
        {"-//W3C//DTD XHTML 1.0 Frameset//EN", "http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd"},
        {"-//W3C//DTD XHTML 1.1//EN", "http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd"},
        {"-//W3C//DTD XHTML 2.0//EN", "http://www.w3.org/MarkUp/DTD/xhtml2.dtd"},
        {nullptr, nullptr},
    };
    Value doc = qon::prop(ZEND_THIS, n.docType);
    // Type i is described by row i - 1, so the bound must equal the number of rows. The type 5
    // reads row 4, which holds no identifiers and gives the short form, as does 11.
    for (zend_long i = 1; i <= 11; i++) {
        // The comparison is loose, so the string "5" selects the same row as the number. The first
        // match wins, which makes true count as 1.
        if (!qon::loose_equals(doc, Value(i))) continue;
        const char* pub = table[i - 1][0];
        const char* sys = table[i - 1][1];
        if (!pub) {
            RETURN_STR(zend_string_concat2("<!DOCTYPE html>", 15, PHP_EOL, sizeof(PHP_EOL) - 1));
        }
        // An empty system identifier, as in the first row, leaves out the second quoted part.
        // Testing *sys is allowed only because rows with null were answered above.
        if (!*sys) RETURN_STR(strpprintf(0, "<!DOCTYPE html PUBLIC \"%s\">%s", pub, PHP_EOL));
        RETURN_STR(strpprintf(0, "<!DOCTYPE html PUBLIC \"%s\"%s\t\"%s\">%s", pub, PHP_EOL, sys, PHP_EOL));
    }
    // A type outside 1 to 11, or null, matches no row and gives no declaration at all.
    RETURN_EMPTY_STRING();
}

namespace qon {

QON_CLASS(Tag) {
    // The names come first, since init_typed_specs copies them into its Values; run the other way
    // round, it would count references on null strings.
    tag::intern_names();
    tag::init_typed_specs();
    tag::init_escaper();
    array_initialiser(ce::Tag, {"meta"});
    // The look-up result is used without a null test, so each name passed must be a declared
    // property of the class. Renaming one in the class means changing it here too.
    auto offset = [](const char* name) {
        auto* info =
            static_cast<zend_property_info*>(zend_hash_str_find_ptr(&ce::Tag->properties_info, name, strlen(name)));
        return info->offset;
    };
    // This offset belongs to the Filter class, not to Tag, so Filter must already be registered
    // when this runs.
    auto* filters =
        static_cast<zend_property_info*>(zend_hash_str_find_ptr(&ce::Filter->properties_info, "filters", 7));
    // The offsets are assigned by position and must follow the order of the fields in Slots; two
    // swapped ones would compile and read the wrong property.
    tag::slots = {offset("di"), offset("values"), offset("docType"), offset("escape"), filters->offset};
    // Each handle is bound to the method of the base class by name. A handle left out here would
    // leave call_own without the method it has to compare a subclass against.
    tag::own_tag_html.init(ce::Tag, "tagHtml");
    tag::own_prepare_tag.init(ce::Tag, "prepareTag");
    tag::own_end_tag.init(ce::Tag, "endTag");
    tag::own_has_value.init(ce::Tag, "hasValue");
    tag::own_get_value.init(ce::Tag, "getValue");
    tag::own_input.init(ce::Tag, "input");
    tag::own_a.init(ce::Tag, "a");
    tag::own_img.init(ce::Tag, "img");
    tag::own_meta.init(ce::Tag, "meta");
}

}  // namespace qon
