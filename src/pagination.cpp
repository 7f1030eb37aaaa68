// Qon\Pagination: page numbers and the rows of the current page from a
// list (or a total), and pagers that render them as an HTML list through
// the "tag" service.
//
// The options given to the constructor are the data of this Qon\Arr;
// calculate() writes its results there, and the pagers read them back.
// Every read and write goes through get/has/set/merge by name, and each
// pager entry through prepareButton, so subclasses can change them.
#include "support/qon.h"
#include "support/own.h"
#include "di.h"
#include "tag.h"
#include "http/request.h"
#include "mvc/url.h"
#include "pagination_arginfo.h"

#include <cmath>

namespace {

// Filled once by QON_CLASS(Pagination) at the end. They tell whether an object's class still has
// the original method, whose body may then run directly, or an override that must be called by
// name.
qon::OwnMethod own_prepare_button, arr_get, arr_has, arr_all, arr_get_data;
// Names of the two properties set by the constructor, created once as permanent interned strings
// and so not released.
zend_string *di_name, *tag_name;

// get(key[, fallback]) and has(key) on the data, by name or, while the
// class keeps Qon\Arr's own methods, as their bodies.
qon::Value get_value(zval* self, const qon::Value& key, const qon::Value* fallback) {
    // The direct lookup in the data table. Keys are turned into text first, so the integer 5 and
    // the string "5" ask for the same entry.
    auto body = [&] {
        qon::Value out;
        qon::Value text = key.is_string() ? key : key.to_string();
        qon::kv::get(qon::PropTable(self, qon::names::data), text.str(), fallback ? fallback->z() : nullptr, out.z());
        return out;
    };
    // Type numbers above IS_STRING are arrays, objects and the like, which have no plain text form
    // as a key; the real method is left to deal with them.
    if (key.type() > IS_STRING) return fallback ? qon::call(self, "get", key, *fallback) : qon::call(self, "get", key);
    if (!arr_get.kept_by(self)) return fallback ? qon::call(self, "get", key, *fallback) : qon::call(self, "get", key);
    return body();
}
qon::Value get(zval* self, std::string_view key) { return get_value(self, qon::Value(key), nullptr); }
qon::Value get(zval* self, std::string_view key, const qon::Value& fallback) {
    return get_value(self, qon::Value(key), &fallback);
}
bool has(zval* self, std::string_view key) {
    qon::Value k(key);
    return qon::call_own(
               self, arr_has, [&] { return qon::Value(qon::kv::has(qon::PropTable(self, qon::names::data), k.str())); },
               k)
        .truthy();
}

// "limit" and "page" as integers: numbers truncated, numeric strings by
// their number, other strings, null, false and [] as 0, anything else 1.
zend_long to_int(const qon::Value& v) {
    switch (v.type()) {
        case IS_LONG: return v.lval();
        // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2.
        case IS_DOUBLE: return zend_dval_to_lval(Z_DVAL_P(v.z()));
        case IS_STRING: {
            zend_long l;
            double d;
            // The false argument demands that the whole string be numeric: "12" gives 12 and "7.9"
            // gives 7, but "12abc" gives 0, where a PHP integer cast would give 12.
            switch (is_numeric_string(Z_STRVAL_P(v.z()), Z_STRLEN_P(v.z()), &l, &d, false)) {
                case IS_LONG: return l;
                case IS_DOUBLE: return zend_dval_to_lval(d);
                default: return 0;
            }
        }
        case IS_ARRAY: return zend_hash_num_elements(v.arr()) ? 1 : 0;
        case IS_TRUE:
        case IS_OBJECT: return 1;
        default: return 0;
    }
}

// The total as a float for the page count.
double to_float(const qon::Value& v) {
    switch (v.type()) {
        case IS_LONG: return static_cast<double>(v.lval());
        case IS_DOUBLE: return Z_DVAL_P(v.z());
        case IS_STRING: {
            zend_long l;
            double d;
            switch (is_numeric_string(Z_STRVAL_P(v.z()), Z_STRLEN_P(v.z()), &l, &d, false)) {
                case IS_LONG: return static_cast<double>(l);
                case IS_DOUBLE: return d;
                default: return 0;
            }
        }
        case IS_TRUE: return 1;
        case IS_ARRAY:
        case IS_OBJECT:
            // An array or object still yields a number after the warning: 0 for an empty array,
            // otherwise 1. The check comes in between because a user error handler may have
            // thrown.
            zend_error(E_WARNING, "Unsupported operand types");
            qon::check();
            return v.is_array() ? (zend_hash_num_elements(v.arr()) ? 1 : 0) : 1;
        default: return 0;
    }
}

// a * b, held at the long range (a page far beyond the list then gives an
// empty slice instead of an overflow).
zend_long clamp_mul(zend_long a, zend_long b) {
    zend_long out;
    // On overflow the sign of the true product picks the end of the range: differing signs give
    // the minimum, equal signs the maximum.
    if (__builtin_mul_overflow(a, b, &out)) return (a < 0) != (b < 0) ? ZEND_LONG_MIN : ZEND_LONG_MAX;
    return out;
}

// a + b held at the long range. Addition can overflow only when both have the same sign, so the
// sign of b alone tells which end was passed.
zend_long sat_add(zend_long a, zend_long b) {
    zend_long out;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? ZEND_LONG_MAX : ZEND_LONG_MIN;
    return out;
}

// (a + b) / 2 truncated toward zero, without overflow.
zend_long midpoint(zend_long a, zend_long b) { return static_cast<zend_long>((static_cast<__int128>(a) + b) / 2); }

// Fetches a service from the container kept in the di property. The container's lookup runs
// directly while its class keeps the original get, and otherwise goes through the overriding
// method.
qon::Value service(zval* self, std::string_view name) {
    qon::Value di = qon::prop(self, di_name);
    if (di.is_object() && qon::di_keeps_get(di.z())) {
        qon::Value out;
        qon::Value key(name);
        qon::di_get(di.z(), key.str(), nullptr, out.z());
        qon::check();
        return out;
    }
    return qon::call(di, "get", qon::Value(name));
}

// $list->all() of a Qon\Arr (the query bag): its entries, read directly
// while the class keeps Qon\Arr's own all and getData.
qon::Value all(const qon::Value& list) {
    if (!list.is_object()) return qon::call(list, "all");
    return qon::call_own(list.z(), arr_all, [&] {
        // The body of all() itself goes through getData(), so a subclass that overrides just
        // getData() still decides which entries are seen.
        return qon::call_own(list.z(), arr_get_data, [&] {
            qon::Value out;
            qon::kv::data(qon::PropTable(list.z(), qon::names::data), out.z());
            return out;
        });
    });
}

// The symbol for one of the four named entries, or nullptr for anything else. own_button() also
// uses the nullptr to tell page numbers from names.
const char* named_symbol(const qon::Value& page) {
    if (!page.is_string()) return nullptr;
    std::string_view p = page.sv();
    if (p == "first") return "&laquo;";
    if (p == "previous") return "&lsaquo;";
    if (p == "next") return "&rsaquo;";
    if (p == "last") return "&raquo;";
    return nullptr;
}

// Returns a copy, because the Value holding the characters is gone when the function returns.
std::string text(const qon::Value& v) {
    qon::Value s = qon::tag::text_of(v.z());
    return std::string(s.sv());
}

// Builds one list item. "active" here means that the entry can be followed: true gives a link,
// false a plain span. The three Values are taken by copy since page, url and symbol are rewritten
// below.
qon::Value own_button(zval* self, qon::Value page, qon::Value url, bool active, qon::Value symbol) {
    // A named entry uses its fixed symbol even if the caller passed another. A page number shows
    // the given symbol, or the number itself when there is none.
    const char* fixed = named_symbol(page);
    bool named = fixed != nullptr;
    if (named)
        symbol = qon::Value(fixed);
    else if (!symbol.truthy())
        symbol = page;
    qon::Value li_class = get(self, "liClass");
    qon::Value span_class = get(self, "spanClass");
    qon::Value a_class = get(self, "aClass");
    std::string out;
    if (!active) {
        out = "<li class=\"";
        // The CSS class is the reverse of the parameter's name: the current page, which is no
        // link, gets "active", and a named entry with nowhere to go gets "disabled".
        out += named ? "disabled" : "active";
        if (li_class.truthy()) out += " " + text(li_class);
        out += "\"><span";
        if (span_class.truthy()) out += " class=\"" + text(span_class) + "\"";
        out += ">" + text(symbol) + "</span></li>";
        return qon::Value(std::string_view(out));
    }

    // Services are looked up for links alone; an entry without a link has returned by now.
    qon::Value request = service(self, "request");
    qon::Value query = qon::request_get_query(request.z());
    qon::Value i18n = service(self, "i18n");
    qon::Value title;
    if (named) {
        if (i18n.truthy()) title = qon::call(i18n, "translate", page);
        // The title needs the name, but the link needs a number, so the name is swapped after
        // translating. On page 3 of 5, "next" becomes 4, a value stored by calculate().
        page = get_value(self, page, nullptr);
    } else if (i18n.truthy()) {
        qon::Value values = qon::Value::array(1);
        qon::append(values.arr(), page);
        title = qon::call(i18n, "translate", qon::Value("page: %d"), values);
    }
    // The links work on a copy of the request's query parameters: building
    // them must not change what getQuery() gives the rest of the request.
    qon::Value params = all(query);
    // An overridden all() may return something else, and the steps below need an array.
    if (!params.is_array()) params = qon::Value::array();
    // Links carry the page as a query parameter unless the "query" option is present and falsy.
    // Leaving the option out therefore keeps the query form.
    bool query_form = !(has(self, "query") && !get(self, "query").truthy());
    qon::Value link_query;
    if (query_form) {
        HashTable* p = params.arr_for_write();
        // Page 2 and up replace any page parameter of the current request. Page 1 removes it, so a
        // link back from page=3 does not keep the old number.
        if (zend_compare(page.z(), qon::Value(zend_long{1}).z()) > 0) {
            qon::store(p, "page", page);
        } else {
            zend_hash_str_del(p, "page", 4);
        }
        link_query = params;
    } else {
        // In the path form the page number becomes the last segment: "list" and page 3 give
        // "list/3". A url of false asks the url service for the base, while an empty one leaves
        // just the number.
        if (url.type() == IS_FALSE) url = qon::url_rel(service(self, "url").z(), qon::Value(false));
        std::string target = url.truthy() ? text(url) + "/" : text(url);
        target += text(page);
        // The query goes before the fragment, which ends a URL.
        if (zend_hash_num_elements(params.arr())) {
            qon::Value built = qon::call_function("http_build_query", params);
            if (built.is_string() && !built.sv().empty()) {
                // A target that already has a query is extended with an ampersand, since a second
                // question mark would not begin a new one.
                target += target.find('?') == std::string::npos ? "?" : "&";
                target += std::string(built.sv());
            }
        }
        // Appended exactly as given, with no separator added, so the option must bring its own
        // leading "#".
        qon::Value hash = get(self, "hash");
        if (!hash.is_null()) target += text(hash);
        url = qon::Value(std::string_view(target));
    }
    std::string li_attr = li_class.truthy() ? " class=\"" + text(li_class) + "\"" : std::string();
    // The tag helper gets the url, text and title by position, as keys 0, 1 and 2, and the rest by
    // name. The three appends must stay in this order. In the path form "query" is null, as the
    // parameters are already in the url.
    qon::Value a_params = qon::Value::array(5);
    HashTable* ap = a_params.arr();
    qon::append(ap, url);
    qon::append(ap, symbol);
    qon::append(ap, title);
    qon::store(ap, "query", link_query);
    qon::store(ap, "class", a_class);
    qon::Value tag = qon::prop(self, tag_name);
    qon::Value link = tag.is_object() ? qon::tag::a(tag.z(), ap) : qon::call(tag, "a", a_params);
    out = "<li" + li_attr + ">" + text(link) + "</li>";
    return qon::Value(std::string_view(out));
}

// Each pager entry passes through here, so an overridden prepareButton() sees it. The arguments
// are constant references: one target url serves the whole list and must stay unchanged between
// entries.
qon::Value button(zval* self, const qon::Value& page, const qon::Value& url, bool active,
                  const qon::Value& symbol = {}) {
    return qon::call_own(
        self, own_prepare_button, [&] { return own_button(self, page, url, active, symbol); }, page, url,
        qon::Value(active), symbol);
}

// The list around the entries: the "ul" opening tag, the entries, "</ul>".
template <class Entries>
void render_list(zval* self, zval* parameters, Entries&& entries, zval* return_value) {
    qon::Value tag = qon::prop(self, tag_name);
    qon::Value defaults = qon::Value::array(1);
    // Passed as a default apart from the caller's parameters, so that the two can be told apart
    // when the tag is built.
    qon::store(defaults.arr(), "class", qon::Value("pagination"));
    qon::Value params = parameters ? qon::Value(parameters) : qon::Value::array();
    qon::Value ul("ul");
    qon::Value open = tag.is_object()
                          ? qon::tag::tag_html_arrays(tag.z(), ul.str(), params.arr(), defaults.arr(),
                                                      qon::Value::array().arr(), nullptr, false, false, false)
                          : qon::call(tag, "tagHtml", ul, params, defaults);
    std::string out = text(open);
    entries(out);
    qon::Value close = tag.is_object() ? qon::tag::end_tag(tag.z(), ul.str()) : qon::call(tag, "endTag", ul);
    out += text(close);
    RETURN_STRINGL(out.data(), out.size());
}

// Adds a named entry, linked according to op: 0 when current differs from the target (first,
// last), 1 when it is greater (previous), -1 when it is less (next). On page 5 of 5, next is also
// 5, so neither next nor last is a link.
void named_entry(zval* self, std::string& out, const char* name, const qon::Value& url, int op) {
    qon::Value current = get(self, "current");
    qon::Value value = get(self, name);
    int cmp = zend_compare(current.z(), value.z());
    bool active = op == 0 ? cmp != 0 : op < 0 ? cmp < 0 : cmp > 0;
    out += text(button(self, qon::Value(name), url, active));
}

void page_entries(zval* self, std::string& out, const qon::Value& url) {
    zend_long pages = to_int(get(self, "pages"));
    for (zend_long i = 1; i <= pages; i++) {
        // Read again on every round, so a change made by an overridden prepareButton() counts from
        // the following entry on.
        qon::Value current = get(self, "current");
        // The current page matches as an integer, the type calculate() stores. A string "3" would
        // leave page 3 as a link.
        bool active = !(current.is_long() && current.lval() == i);
        out += text(button(self, qon::Value(i), url, active));
    }
}

// Reads the two optional pager arguments. A parsing error returns from this helper alone, so
// callers must test for a pending exception before going on.
void parse_pager(INTERNAL_FUNCTION_PARAMETERS, zval*& url, zval*& parameters) {
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(url)
        Z_PARAM_ARRAY(parameters)
    ZEND_PARSE_PARAMETERS_END();
}

}  // namespace

QON_METHOD(Qon_Pagination, getDi) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, di_name).ret(return_value);
}

QON_METHOD(Qon_Pagination, getTag) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, tag_name).ret(return_value);
}

// Stores the options through the Qon\Arr constructor, then keeps the container and its "tag"
// service. The pagers depend on both, so a subclass constructor has to call this one.
QON_METHOD(Qon_Pagination, __construct) {
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value data = options ? qon::Value(options) : qon::Value::array();
    qon::call_constructor(qon::ce::Arr, self, data);
    qon::Value di = qon::call_static(qon::ce::Di, "fetch");
    qon::set_prop(self, di_name, di);
    qon::set_prop(self, tag_name, qon::call(di, "get", qon::Value("tag")));
}

// Works out the page numbers and must run before the pagers, which read its results. With 25 rows,
// a limit of 10 and page 3 it stores pages 3, previous 2, next 3 and the last five rows.
QON_METHOD(Qon_Pagination, calculate) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    qon::Value total = get(self, "total");
    qon::Value items;
    // When a total is given, "data" is not read and nothing is sliced; the caller is then expected
    // to hold just the rows of the page.
    if (total.is_null()) {
        qon::Value list = get(self, "data", qon::Value::array());
        if (list.instance_of(qon::ce::Arr)) {
            items = all(list);
        } else if (list.is_array()) {
            items = list;
        } else {
            qon::fail("Invalid data for pagination");
        }
        total = qon::Value(static_cast<zend_long>(items.is_array() ? zend_hash_num_elements(items.arr()) : 0));
    }
    zend_long limit = to_int(get(self, "limit", qon::Value(zend_long{10})));
    zend_long page = to_int(get(self, "page", qon::Value(zend_long{1})));
    // A limit of 0 would divide by zero, so 1 is used for the page count. The slice below still
    // uses the limit itself and comes out empty.
    zend_long divisor = limit ? limit : 1;
    // The division is done in floating point so that a partly filled page counts: 25 / 10 is 2.5,
    // which rounds up to 3.
    double ratio = std::ceil(to_float(total) / static_cast<double>(divisor));
    zend_long pages = zend_dval_to_lval(ratio);
    // Just the lower end is corrected. A page past the last one stays as current and gets an empty
    // slice.
    if (page <= 0) page = 1;
    // An existing "items" entry is left alone, so rows supplied by the caller, or by an earlier
    // calculate(), are not replaced.
    if (!has(self, "items") && items.is_array() && zend_hash_num_elements(items.arr())) {
        zend_long offset = clamp_mul(page - 1, limit);
        qon::Value slice = qon::call_function("array_slice", items, qon::Value(offset), qon::Value(limit));
        qon::call(self, "set", qon::Value("items"), slice);
    }
    // Stops at the last page, where next equals current and the pager shows it without a link.
    qon::call(self, "set", qon::Value("next"), qon::Value(page < pages ? page + 1 : pages));
    qon::Value results = qon::Value::array(6);
    HashTable* r = results.arr();
    qon::store(r, "first", qon::Value(zend_long{1}));
    qon::store(r, "previous", qon::Value(page > 1 ? page - 1 : zend_long{1}));
    qon::store(r, "current", qon::Value(page));
    qon::store(r, "last", qon::Value(pages));
    qon::store(r, "pages", qon::Value(pages));
    qon::store(r, "total", total);
    // Goes through merge() by name, so a subclass can adjust the results before they are stored.
    qon::call(self, "merge", results);
    qon::return_this(self, return_value);
}

QON_METHOD(Qon_Pagination, prepareButton) {
    zval* page;
    zval* url = nullptr;
    bool active = false;
    zval* symbol = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        Z_PARAM_ZVAL(page)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(url)
        Z_PARAM_BOOL(active)
        Z_PARAM_ZVAL(symbol)
    ZEND_PARSE_PARAMETERS_END();
    // Calls own_button() and not button(): button() would go back to an override by name, and an
    // override calling its parent method would then never end.
    own_button(ZEND_THIS, qon::Value(page), qon::Value(url), active, qon::Value(symbol)).ret(return_value);
}

QON_METHOD(Qon_Pagination, minimal) {
    zval* url = nullptr;
    zval* parameters = nullptr;
    parse_pager(INTERNAL_FUNCTION_PARAM_PASSTHRU, url, parameters);
    // parse_pager() may have failed, and its error has to reach the caller before any output is
    // built.
    if (EG(exception)) return;
    zval* self = ZEND_THIS;
    qon::Value target(url);
    render_list(
        self, parameters,
        [&](std::string& out) {
            named_entry(self, out, "previous", target, 1);
            page_entries(self, out, target);
            named_entry(self, out, "next", target, -1);
        },
        return_value);
}

QON_METHOD(Qon_Pagination, basic) {
    zval* url = nullptr;
    zval* parameters = nullptr;
    parse_pager(INTERNAL_FUNCTION_PARAM_PASSTHRU, url, parameters);
    if (EG(exception)) return;
    zval* self = ZEND_THIS;
    qon::Value target(url);
    render_list(
        self, parameters,
        [&](std::string& out) {
            named_entry(self, out, "first", target, 0);
            named_entry(self, out, "previous", target, 1);
            page_entries(self, out, target);
            named_entry(self, out, "next", target, -1);
            named_entry(self, out, "last", target, 0);
        },
        return_value);
}

// Shows count_out pages at each end and count_in on either side of the current one, with dots
// between. For 20 pages, current 10 and both counts 2, the ranges are 1-2, 8-12 and 19-20.
QON_METHOD(Qon_Pagination, floating) {
    zval* url = nullptr;
    zval* parameters = nullptr;
    zend_long count_out = 0, count_in = 2;
    ZEND_PARSE_PARAMETERS_START(0, 4)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(url)
        Z_PARAM_ARRAY(parameters)
        QON_PARAM_LONG(count_out)
        QON_PARAM_LONG(count_in)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value pages_value = get(self, "pages");
    // With fewer than two pages there is nothing to choose, so null is returned. The same happens
    // before calculate(), when pages is null.
    if (zend_compare(pages_value.z(), qon::Value(zend_long{2}).z()) < 0) RETURN_NULL();
    zend_long pages = to_int(pages_value);
    zend_long current = to_int(get(self, "current"));
    // The leading range is 1 to lead_end and the trailing one tail_start to pages. A count_out of
    // 0 gives lead_end 0 and tail_start pages + 1, which leaves both empty.
    zend_long lead_end = std::min(count_out, pages);
    // Sums held at the long range: page numbers come from the request.
    zend_long tail_start =
        std::max<zend_long>(1, sat_add(sat_add(pages, count_out == ZEND_LONG_MIN ? ZEND_LONG_MAX : -count_out), 1));
    // The window starts after the leading range, so the two cannot overlap. The minimum long has
    // no positive counterpart, so its negation is replaced by the maximum.
    zend_long win_start =
        std::max(sat_add(lead_end, 1), sat_add(current, count_in == ZEND_LONG_MIN ? ZEND_LONG_MAX : -count_in));
    zend_long win_end = std::min(tail_start - 1, sat_add(current, count_in));
    // False when the outer ranges meet: 5 pages with count_out 3 give 1-3 and 3-5, so the window
    // would run from 4 to 2. Page 3 is then written twice but appears once.
    bool window = win_end >= win_start;
    // page number => text, in order; a page written again keeps its place.
    qon::Value map = qon::Value::array();
    HashTable* m = map.arr();
    auto put = [&](zend_long page, const qon::Value& text) {
        zval copy;
        // The table takes over one reference to each text, so one is added here while the caller
        // keeps its own.
        ZVAL_COPY(&copy, text.z());
        zend_hash_index_update(m, static_cast<zend_ulong>(page), &copy);
    };
    qon::Value gap("&hellip;");
    for (zend_long i = 1; i <= lead_end; i++) put(i, qon::Value(i));
    // Dots appear when at least one page is skipped, and they are stored under the page halfway,
    // so they link there: between 2 and 8 that is page 5. The midpoint lies strictly inside the
    // gap, which keeps the keys in ascending order.
    if (window && win_start - lead_end > 1) put(midpoint(lead_end, win_start), gap);
    if (window) {
        for (zend_long i = win_start; i <= win_end; i++) put(i, qon::Value(i));
    }
    if (window && tail_start - win_end > 1) put(midpoint(win_end, tail_start), gap);
    for (zend_long i = tail_start; i <= pages; i++) put(i, qon::Value(i));

    qon::Value target(url);
    render_list(
        self, parameters,
        [&](std::string& out) {
            named_entry(self, out, "first", target, 0);
            named_entry(self, out, "previous", target, 1);
            zend_ulong page;
            zval* label;
            ZEND_HASH_FOREACH_NUM_KEY_VAL(m, page, label) {
                qon::Value now = get(self, "current");
                // A dots entry is stored under a page outside the window around current, so it
                // normally stays a link.
                bool active = !(now.is_long() && now.lval() == static_cast<zend_long>(page));
                // The label goes in as the symbol: the number itself for a page, or the dots for a
                // gap, while the key supplies the page to link to.
                out += text(button(self, qon::Value(static_cast<zend_long>(page)), target, active, qon::Value(label)));
            }
            ZEND_HASH_FOREACH_END();
            named_entry(self, out, "next", target, -1);
            named_entry(self, out, "last", target, 0);
        },
        return_value);
}

namespace qon {

// Runs at class registration and fills the handles and names used above. Qon\Arr must be
// registered by then, both as the parent and as the source of four of the handles.
QON_CLASS(Pagination, extends(ce::Arr)) {
    di_name = zend_string_init_interned("di", 2, 1);
    tag_name = zend_string_init_interned("tag", 3, 1);
    // Taken from this class, as prepareButton() is defined here; the handles below come from
    // Qon\Arr, whose methods are compared with those of each object.
    own_prepare_button.init(ce::Pagination, "prepareButton");
    arr_get.init(ce::Arr, "get");
    arr_has.init(ce::Arr, "has");
    arr_all.init(ce::Arr, "all");
    arr_get_data.init(ce::Arr, "getData");
}

}  // namespace qon
