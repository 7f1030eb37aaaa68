// Qon\Flash: short messages kept in the session from one request to the
// next, rendered once as dismissible alert boxes (through the "tag"
// service) or as plain lines.
//
// The messages live in the session under one key as a map of type => list
// of messages.  The methods reach getOption, getMessage and message by
// name, so a subclass that overrides one changes the others.
#include "support/qon.h"
#include "support/own.h"
#include "flash_arginfo.h"

namespace {

// Set up once in QON_CLASS(Flash). Each handle is passed to qon::call_own together with a lambda
// that holds the built-in behaviour of the method.
qon::OwnMethod own_get_option, own_get_message, own_message;
zend_string *session_name, *tag_name, *options_name;
// Where the options slot lies inside an object. It is 0 only until QON_CLASS(Flash) reads the real
// offset, and create_flash depends on that value.
uint32_t options_offset = 0;

// The default options table: session key, box attributes by type, the
// close button's parameter array and the HTML switch.
qon::Value default_options() {
    // The 7 matches the entries stored below: session_key, four message types, close and html.
    qon::Value options = qon::Value::array(7);
    HashTable* o = options.arr();
    qon::store(o, "session_key", qon::Value("_flash"));
    // For "info" the class becomes "alert alert-info alert-dismissible fade show". The type names
    // sit at the same level as the other options, so own_render finds the attributes of a box by
    // asking for an option named after the type.
    for (const char* type : {"success", "info", "warning", "danger"}) {
        qon::Value box = qon::Value::array(1);
        std::string cls = std::string("alert alert-") + type + " alert-dismissible fade show";
        qon::store(box.arr(), "class", qon::Value(std::string_view(cls)));
        qon::store(o, type, box);
    }
    qon::Value close = qon::Value::array(5);
    qon::append(close.arr(), qon::Value("close"));
    qon::append(close.arr(), qon::Value("\xC3\x97"));  // U+00D7 multiplication sign
    qon::store(close.arr(), "type", qon::Value("button"));
    qon::store(close.arr(), "class", qon::Value("close"));
    qon::store(close.arr(), "data-dismiss", qon::Value("alert"));
    qon::store(o, "close", close);
    qon::store(o, "html", qon::Value(true));
    return options;
}

// Puts the default table into `options` when a new object holds null
// there, before any constructor runs.
zend_object* create_flash(zend_class_entry* ce) {
    zend_object* obj = zend_objects_new(ce);
    // Must come before the slot is read: zend_objects_new leaves the declared properties
    // uninitialised, and this step fills in their defaults.
    object_properties_init(obj, ce);
    zval* slot = OBJ_PROP(obj, options_offset);
    // A subclass that redeclares options with a default other than null keeps its own table.
    if (Z_TYPE_P(slot) == IS_NULL) {
        qon::Value table = default_options();
        // The slot takes its own reference, so the array does not depend on the local table.
        ZVAL_COPY(slot, table.z());
    }
    return obj;
}

// Built-in body of getOption. The fallback is used when options is no array or the key is absent;
// a key that is present with null returns null, not the fallback.
qon::Value own_option(zval* self, zend_string* key, const qon::Value& fallback) {
    qon::Value options = qon::prop(self, options_name);
    if (options.is_array()) {
        if (zval* found = zend_symtable_find(options.arr(), key)) return qon::Value(found);
    }
    return fallback;
}

// Reads inside this file go through here, so that an overriding getOption is asked as well. The
// name k keeps the key alive for both the lambda and the argument list.
qon::Value option(zval* self, std::string_view key, const qon::Value& fallback = qon::Value()) {
    qon::Value k(key);
    return qon::call_own(
        self, own_get_option, [&] { return own_option(self, k.str(), fallback); }, k, fallback);
}

qon::Value session(zval* self) { return qon::prop(self, session_name); }

// Built-in body of getMessage. Attributes and close button are made once per call and reused for
// each message in the list.
qon::Value own_render(zval* self, const qon::Value& type, const qon::Value& messages) {
    // The type can arrive as a number, because a PHP array turns a key such as "12" into the
    // integer 12; it is then looked up by its text. The temporary string lasts until the end of
    // this statement, which covers the call.
    qon::Value attributes =
        option(self, type.is_string() ? type.sv() : qon::Value(type).to_string().sv(), qon::Value::array());
    qon::Value tag = qon::prop(self, tag_name);
    qon::Value close = qon::call(tag, "button", option(self, "close", qon::Value::array())).to_string();
    qon::check();
    qon::Value list = messages;
    // A single value is treated as a list of one, so getMessage("info", "Saved") renders one
    // message.
    if (!list.is_array()) {
        list = qon::Value::array(1);
        qon::append(list.arr(), messages);
    }
    // A smart_str has no destructor, so the catch block has to free the buffer before passing the
    // exception on.
    smart_str out = {};
    try {
        qon::each(list.z(), [&](const qon::Value&, const qon::Value& message) {
            qon::Value text = message.is_string() ? message : message.to_string();
            qon::check();
            // Asked again for each message. With no html entry the option is null, which selects
            // the plain lines.
            if (option(self, "html").truthy()) {
                // The button markup comes first, then the text. The concatenation returns a new
                // string whose single reference is handed to body, so no release follows.
                qon::Value body = qon::Value::adopt_str(zend_string_concat2(
                    ZSTR_VAL(close.str()), ZSTR_LEN(close.str()), ZSTR_VAL(text.str()), ZSTR_LEN(text.str())));
                qon::Value defaults = qon::Value::array(1);
                qon::store(defaults.arr(), "content", body);
                // The word "content" ties together the key in defaults, this list and the argument
                // after it; change them together.
                qon::Value skip = qon::Value::array(1);
                qon::append(skip.arr(), qon::Value("content"));
                qon::Value box = qon::call(tag, "tagHtml", qon::Value("div"), attributes, defaults, skip,
                                           qon::Value("content"), qon::Value(true), qon::Value(true));
                qon::Value html = box.to_string();
                qon::check();
                smart_str_append(&out, html.str());
            } else {
                smart_str_append(&out, text.str());
                smart_str_appendl(&out, PHP_EOL, sizeof(PHP_EOL) - 1);
            }
            return true;
        });
    } catch (...) {
        smart_str_free(&out);
        throw;
    }
    smart_str_0(&out);
    // An empty list appends nothing and leaves out.s null, hence the separate empty string.
    return out.s ? qon::Value::adopt_str(smart_str_extract(&out)) : qon::Value(ZSTR_EMPTY_ALLOC());
}

// Built-in body of message: reads the whole map from the session, adds one message to the list of
// its type and hands the map back under the same key.
qon::Value own_store(zval* self, zend_string* type, zend_string* message) {
    qon::Value key = option(self, "session_key");
    qon::Value s = session(self);
    qon::Value map = qon::call(s, "get", key, qon::Value::array());
    // A value that is no message map (stored there by other code) starts
    // a new map rather than failing.
    if (!map.is_array()) map = qon::Value::array();
    HashTable* m = map.arr_for_write();
    // The symtable calls treat a numeric string as an integer key, as PHP arrays do, so type "12"
    // is filed under 12. The find and the update must both use this form to meet the same entry.
    zval* list = zend_symtable_find(m, type);
    if (!list) {
        zval empty;
        array_init(&empty);
        // The update moves the new array into the map and returns its place there, so the local
        // zval must not be destroyed.
        list = zend_symtable_update(m, type, &empty);
    }
    // Follows a PHP reference first, so that the type test, the replacement and the separation
    // below all act on the value it refers to.
    ZVAL_DEREF(list);
    if (Z_TYPE_P(list) != IS_ARRAY) {
        // The old value is released before array_init overwrites the slot, which would otherwise
        // leak it.
        zval_ptr_dtor(list);
        array_init(list);
    }
    // The list may be shared with another holder of the array. Separation duplicates it when its
    // reference count is above one, so the append does not show up in the other copy.
    SEPARATE_ARRAY(list);
    qon::append(Z_ARRVAL_P(list), qon::Value(message));
    qon::call(s, "set", key, map);
    return qon::Value(Z_OBJ_P(self));
}

// Lets the shortcut methods reach an overriding message() instead of going straight to own_store.
qon::Value store_message(zval* self, zend_string* type, zend_string* message) {
    return qon::call_own(
        self, own_message, [&] { return own_store(self, type, message); }, qon::Value(type), qon::Value(message));
}

// Common body of the one-argument methods. It returns whatever message() returned, which for the
// built-in version is the object itself. If parsing fails, the macro leaves the function before
// anything is stored.
void shortcut(INTERNAL_FUNCTION_PARAMETERS, const char* type) {
    zend_string* message;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(message)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value t(type);
    store_message(ZEND_THIS, t.str(), message).ret(return_value);
}

}  // namespace

QON_METHOD(Qon_Flash, setOptions) {
    zval* options;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(options)
    ZEND_PARSE_PARAMETERS_END();
    // Replaces the whole table without merging in the defaults. After setOptions(["html" =>
    // false]) the built-in lookup gives null for session_key and an empty array for the box
    // attributes.
    qon::set_prop(ZEND_THIS, options_name, qon::Value(options));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Flash, __construct) {
    HashTable* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(options)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    // A subclass constructor that does not call this one leaves session and tag null, while
    // options is already filled by create_flash.
    qon::Value di = qon::call_static(qon::ce::Di, "fetch");
    qon::set_prop(self, session_name, qon::call(di, "get", qon::Value("session")));
    qon::set_prop(self, tag_name, qon::call(di, "get", qon::Value("tag")));
    // An omitted or empty array keeps the default table; any other array replaces it entirely.
    if (options && zend_hash_num_elements(options) > 0) {
        qon::set_prop(self, options_name, qon::Value::borrow_arr(options));
    }
}

QON_METHOD(Qon_Flash, getOption) {
    zend_string* key;
    zval* fallback = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fallback)
    ZEND_PARSE_PARAMETERS_END();
    // Calls own_option rather than option, which would look up the override again and recurse
    // without end when that override calls its parent.
    own_option(ZEND_THIS, key, qon::Value(fallback)).ret(return_value);
}

QON_METHOD(Qon_Flash, getMessages) {
    bool remove = true;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(remove)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value key = option(self, "session_key");
    qon::Value s = session(self);
    qon::Value map = qon::call(s, "get", key);
    smart_str out = {};
    try {
        // Anything but an array under the key counts as no messages and gives an empty string.
        if (map.is_array()) {
            qon::each(map.z(), [&](const qon::Value& type, const qon::Value& list) {
                qon::Value html = qon::call_own(
                    self, own_get_message, [&] { return own_render(self, type, list); }, type, list);
                qon::Value text = html.to_string();
                qon::check();
                smart_str_append(&out, text.str());
                return true;
            });
        }
        // Runs only after every type has been rendered, so an exception on the way leaves the
        // messages in the session.
        if (remove) qon::call(s, "remove", key);
    } catch (...) {
        smart_str_free(&out);
        throw;
    }
    smart_str_0(&out);
    if (!out.s) RETURN_EMPTY_STRING();
    RETURN_STR(smart_str_extract(&out));
}

QON_METHOD(Qon_Flash, getMessage) {
    zend_string* type;
    zval* messages;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(type)
        Z_PARAM_ZVAL(messages)
    ZEND_PARSE_PARAMETERS_END();
    // Renders only the messages passed in and leaves the stored ones alone.
    own_render(ZEND_THIS, qon::Value(type), qon::Value(messages)).ret(return_value);
}

QON_METHOD(Qon_Flash, message) {
    zend_string* type;
    zend_string* message;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(type)
        QON_PARAM_STR(message)
    ZEND_PARSE_PARAMETERS_END();
    own_store(ZEND_THIS, type, message).ret(return_value);
}

QON_METHOD(Qon_Flash, success) {
    shortcut(INTERNAL_FUNCTION_PARAM_PASSTHRU, "success");
    if (EG(exception)) return;
    // The result of message() is dropped, so success() returns the object even if an override
    // returns something else. Releasing it first avoids a leak; after an exception the value is
    // left as it is.
    zval_ptr_dtor(return_value);
    qon::return_this(ZEND_THIS, return_value);
}
QON_METHOD(Qon_Flash, ok) { shortcut(INTERNAL_FUNCTION_PARAM_PASSTHRU, "success"); }
QON_METHOD(Qon_Flash, info) { shortcut(INTERNAL_FUNCTION_PARAM_PASSTHRU, "info"); }
// Stored as "info", so notices and infos share one list and one box style; alert and error
// likewise share with warning and danger.
QON_METHOD(Qon_Flash, notice) { shortcut(INTERNAL_FUNCTION_PARAM_PASSTHRU, "info"); }
QON_METHOD(Qon_Flash, warning) { shortcut(INTERNAL_FUNCTION_PARAM_PASSTHRU, "warning"); }
QON_METHOD(Qon_Flash, alert) { shortcut(INTERNAL_FUNCTION_PARAM_PASSTHRU, "warning"); }
QON_METHOD(Qon_Flash, danger) { shortcut(INTERNAL_FUNCTION_PARAM_PASSTHRU, "danger"); }
QON_METHOD(Qon_Flash, error) { shortcut(INTERNAL_FUNCTION_PARAM_PASSTHRU, "danger"); }

namespace qon {

QON_CLASS(Flash) {
    session_name = qon::intern("session");
    tag_name = qon::intern("tag");
    options_name = qon::intern("options");
    // Needs options_name to be set and the property to be declared already, which
    // register_class_Qon_Flash does under the same name.
    auto* info = static_cast<zend_property_info*>(zend_hash_find_ptr(&ce::Flash->properties_info, options_name));
    options_offset = info->offset;
    // Subclasses inherit this handler, so their objects get the default options too.
    ce::Flash->create_object = create_flash;
    own_get_option.init(ce::Flash, "getOption");
    own_get_message.init(ce::Flash, "getMessage");
    own_message.init(ce::Flash, "message");
}

}  // namespace qon
