// The SQL driver's filter language: a database filter becomes a WHERE
// condition with named placeholders and the values bound to them.
#include "db/driver/sql.h"

#include <vector>

#include "support/qon.h"

namespace qon {
namespace sql {

namespace {

bool ieq(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (zend_tolower_ascii(a[i]) != zend_tolower_ascii(b[i])) return false;
    }
    return true;
}

std::string text_of(const Value& v) {
    if (v.is_string()) return std::string(v.sv());
    Value s = v.to_string();
    return std::string(s.sv());
}

enum class Family { list, null_test, comparison };

// The operator's family and the text written for it; false when refused.
bool classify(std::string_view op, Family& family, std::string& written) {
    if (op == "IN" || op == "in" || op == "$in") {
        family = Family::list;
        written = op == "$in" ? "IN" : std::string(op);
        return true;
    }
    if (op == "IS" || op == "is" || op == "IS NOT" || op == "is not") {
        family = Family::null_test;
        written = std::string(op);
        return true;
    }
    static const char* symbols[] = {"=", "!=", "<>", "<", "<=", ">", ">="};
    for (const char* s : symbols) {
        if (op == s) {
            family = Family::comparison;
            written = std::string(op);
            return true;
        }
    }
    if (ieq(op, "LIKE") || ieq(op, "NOT LIKE")) {
        family = Family::comparison;
        written = std::string(op);
        return true;
    }
    return false;
}

struct Builder {
    zval* driver;
    Value values;
    bool insensitive;
    int counter = -1;  // nothing yet; then 1, 2, ...

    bool taken(const std::string& name, size_t elements) {
        HashTable* ht = values.arr();
        if (zend_hash_str_exists(ht, name.data(), name.size())) return true;
        for (size_t i = 0; i < elements; ++i) {
            std::string element = name + std::to_string(i);
            if (zend_hash_str_exists(ht, element.data(), element.size())) return true;
        }
        return false;
    }

    // The next free placeholder for a column; for a list, its element names
    // (the placeholder followed by 0, 1, ...) are free as well, so no bound
    // value is ever replaced.
    std::string placeholder(const std::string& column_stem, size_t elements) {
        for (;;) {
            std::string candidate = ":" + column_stem + (counter < 0 ? std::string() : std::to_string(counter));
            counter = counter < 0 ? 1 : counter + 1;
            if (!taken(candidate, elements)) return candidate;
        }
    }

    // Bound values are single values: an array would reach the database as
    // the text "Array" (with a warning), so it is refused.
    void bind(const std::string& name, const Value& value) {
        if (value.is_array()) fail("The value bound to '%s' must not be an array", Value(std::string_view(name)));
        store(values.arr_for_write(), name, value);
    }

    std::string pair(const std::string& quoted, const std::string& column_stem, const Value& op_key,
                     const Value& operand) {
        Family family;
        std::string op;
        if (!op_key.is_string() || !classify(op_key.sv(), family, op)) {
            fail("Operator '%s' is not supported", Value(text_of(op_key)));
        }
        switch (family) {
            case Family::list: {
                std::vector<Value> elements;
                if (operand.is_array()) {
                    zval* element;
                    ZEND_HASH_FOREACH_VAL(operand.arr(), element) { elements.emplace_back(element); }
                    ZEND_HASH_FOREACH_END();
                } else {
                    elements.push_back(operand);
                }
                std::string name = placeholder(column_stem, elements.size());
                std::string list;
                for (size_t i = 0; i < elements.size(); ++i) {
                    std::string element = name + std::to_string(i);
                    bind(element, elements[i]);
                    list += (i ? ", " : "") + element;
                }
                // An empty list matches no row; most databases refuse "()",
                // while a list of one NULL is valid everywhere and matches
                // nothing.
                if (list.empty()) list = "NULL";
                return quoted + " " + op + " (" + list + ")";
            }
            case Family::null_test: {
                std::string name = placeholder(column_stem, 0);
                if (operand.is_null()) return quoted + " " + op + " NULL";
                if (operand.is_string() &&
                    (ieq(operand.sv(), "NULL") || ieq(operand.sv(), "TRUE") || ieq(operand.sv(), "FALSE"))) {
                    return quoted + " " + op + " " + std::string(operand.sv());
                }
                bind(name, operand);
                return null_safe(quoted, op, name);
            }
            case Family::comparison:
            default: {
                std::string name = placeholder(column_stem, 0);
                bind(name, operand);
                if (insensitive) return "LOWER(" + quoted + ") " + op + " LOWER(" + name + ")";
                return quoted + " " + op + " " + name;
            }
        }
    }

    // IS or IS NOT with a bound value: a comparison that counts NULL as a
    // value.  Only SQLite writes it with IS; the others refuse a value after
    // IS, so each gets its own form of the same test.
    std::string null_safe(const std::string& quoted, const std::string& op, const std::string& name) {
        bool negated = op.size() > 2;
        Value driver_name = prop(driver, names::driverName);
        std::string_view dialect = driver_name.is_string() ? driver_name.sv() : std::string_view();
        if (dialect == "sqlite") return quoted + " " + op + " " + name;
        if (dialect == "mysql") {
            std::string test = quoted + " <=> " + name;
            return negated ? "NOT (" + test + ")" : test;
        }
        return quoted + (negated ? " IS DISTINCT FROM " : " IS NOT DISTINCT FROM ") + name;
    }

    // One column condition: every operator pair of its value, none dropped.
    std::vector<std::string> column(const Value& key, const Value& value) {
        std::string name = text_of(key);
        std::string quoted = quote_column(driver, name);
        std::string column_stem = stem(name);
        std::vector<std::string> parts;
        if (!value.is_array()) {
            parts.push_back(pair(quoted, column_stem, Value("="), value));
            return parts;
        }
        if (zend_hash_num_elements(value.arr()) == 0) fail("The condition on '%s' has no operator", Value(name));
        zend_string* skey;
        zend_ulong ikey;
        zval* operand;
        ZEND_HASH_FOREACH_KEY_VAL(value.arr(), ikey, skey, operand) {
            Value op = skey ? Value(skey) : Value(static_cast<zend_long>(ikey));
            parts.push_back(pair(quoted, column_stem, op, Value(operand)));
        }
        ZEND_HASH_FOREACH_END();
        return parts;
    }

    // The column conditions of one group item (every pair of it).
    std::vector<std::string> item(const Value& item) {
        if (!item.is_array()) {
            raise(zend_ce_type_error, "key(): Argument #1 ($array) must be of type array, %s given",
                  zend_zval_type_name(item.z()));
        }
        if (zend_hash_num_elements(item.arr()) == 0) fail("A group item must hold a condition");
        std::vector<std::string> parts;
        each(item.z(), [&](const Value& key, const Value& value) {
            for (auto& p : column(key, value)) parts.push_back(std::move(p));
            return true;
        });
        return parts;
    }
};

std::string joined(const std::vector<std::string>& parts, std::string_view glue) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += glue;
        out += parts[i];
    }
    return out;
}

Value result(std::string condition, const Value& values) {
    Value pair = Value::array(2);
    append(pair.arr_for_write(), Value(std::string_view(condition)));
    append(pair.arr_for_write(), values);
    return pair;
}

std::string identifier_condition(zval* driver, zend_long id) {
    Value column = prop(driver, names::id).to_string();
    return quote(driver, column.sv()) + "=" + std::to_string(id);
}

}  // namespace

DeclaredProp prop_identifier;

std::string quote(zval* driver, std::string_view name) {
    if (name.find('\0') != std::string_view::npos) fail("An identifier cannot hold a NUL byte");
    zval* held = nullptr;
    bool declared = Z_TYPE_P(driver) == IS_OBJECT && instanceof_function(Z_OBJCE_P(driver), ce::Db_Driver_Pdo);
    if (declared) held = prop_identifier.slot(Z_OBJ_P(driver));
    Value format = declared ? Value(held) : prop(driver, names::identifier);
    if (!format.is_string()) format = format.to_string();
    std::string_view f = format.sv();
    // The usual formats, one quote character on each side: the name goes
    // between them when it holds no closing quote.
    if (f.size() == 4 && f[1] == '%' && f[2] == 's' && name.find(f[3]) == std::string_view::npos) {
        std::string out;
        out.reserve(name.size() + 2);
        out += f[0];
        out.append(name);
        out += f[3];
        return out;
    }
    if (f == "[%s]" && name.find(']') != std::string_view::npos) {
        // SQLite has no escape inside square brackets: a name holding "]"
        // is written in its standard double quotes instead.
        Value driver_name = prop(driver, names::driverName);
        if (driver_name.is_string() && driver_name.sv() == "sqlite") {
            std::string out = "\"";
            for (char c : name) {
                out += c;
                if (c == '"') out += c;
            }
            return out + "\"";
        }
    }
    size_t at = f.find("%s");
    if (at == std::string_view::npos) return std::string(f);
    std::string out;
    out.reserve(f.size() + name.size());
    out.append(f.substr(0, at));
    if (at + 2 < f.size() && name.find(f[at + 2]) != std::string_view::npos) {
        // The closing quote inside the name is doubled.
        char close = f[at + 2];
        for (char c : name) {
            out += c;
            if (c == close) out += c;
        }
    } else {
        out.append(name);
    }
    out.append(f.substr(at + 2));
    return out;
}

std::string quote_column(zval* driver, std::string_view name) {
    if (name.empty()) fail("A column name cannot be empty");
    return quote(driver, name);
}

std::string stem(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!keep) c = '_';
    }
    return out;
}

Value where(zval* driver, const Value& filters, const Value& values, const Value& options) {
    switch (filters.type()) {
        case IS_LONG: return result(identifier_condition(driver, filters.lval()), values);
        case IS_DOUBLE: return result(identifier_condition(driver, zend_dval_to_lval_cap(Z_DVAL_P(filters.z()))), values);
        case IS_STRING: {
            zend_long l;
            double d;
            zend_uchar type = is_numeric_string(filters.sv().data(), filters.sv().size(), &l, &d, false);
            if (type == IS_LONG) return result(identifier_condition(driver, l), values);
            if (type == IS_DOUBLE) return result(identifier_condition(driver, zend_dval_to_lval_cap(d)), values);
            // The caller's own SQL, written as it stands.
            return result(std::string(filters.sv()), values);
        }
        case IS_NULL: return result("TRUE", values);
        case IS_ARRAY: break;
        default:
            // false must not mean "every row", nor an object by accident.
            fail("A filter must be an identifier, a condition string or a condition array, %s given",
                 Value(zend_zval_type_name(filters.z())));
    }
    Builder b{driver, values.is_array() ? values : Value::array(), false};
    if (options.is_array()) {
        zval* flag = find(options.arr(), "insensitive");
        b.insensitive = flag && zend_is_true(flag);
    }
    std::vector<std::string> and_parts;
    each(filters.z(), [&](const Value& key, const Value& value) {
        std::string_view k = key.is_string() ? key.sv() : std::string_view();
        bool is_or = key.is_string() && (k == "OR" || k == "or" || k == "$or");
        bool is_and = key.is_string() && (k == "AND" || k == "and" || k == "$and");
        if (!is_or && !is_and) {
            for (auto& p : b.column(key, value)) and_parts.push_back(std::move(p));
            return true;
        }
        std::vector<std::string> or_parts;
        bool any = false;
        each(value.z(), [&](const Value&, const Value& item) {
            any = true;
            std::vector<std::string> parts = b.item(item);
            if (is_and) {
                for (auto& p : parts) and_parts.push_back(std::move(p));
            } else if (parts.size() == 1) {
                or_parts.push_back(std::move(parts[0]));
            } else {
                or_parts.push_back("(" + joined(parts, " AND ") + ")");
            }
            return true;
        });
        // An OR group without alternatives would be the invalid "()".
        if (is_or && !any) fail("An OR group must hold a condition");
        if (is_or) and_parts.push_back("(" + joined(or_parts, " OR ") + ")");
        return true;
    });
    return result(joined(and_parts, " AND "), b.values);
}

}  // namespace sql
}  // namespace qon
