/*
 * Turns an integer count into one of six plural category names. At class registration, record()
 * stores each rule's class and its engine-level getCategory handler in a table indexed by the
 * enum, and the first call also creates the names. category() then runs the arithmetic in pick()
 * directly, while category_of() first settles the isInt answer, calling into the object only when
 * its class replaced that method. own_rule() and class_for_code() read the same table, so both
 * depend on registration having happened.
 */
#include "i18n/plural/rules.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "support/own.h"

namespace qon::plural {

namespace {

// One slot per rule. Until record() has run for a rule its slot holds nulls, and class_for_code()
// then returns nullptr for that rule's languages.
struct Recorded {
    zend_class_entry* ce = nullptr;
    zif_handler get_category = nullptr;
    OwnMethod is_int;  // unset for the rules that never ask isInt
};
// Indexed by the numeric value of Rule, so rule_count has to grow with the enum.
Recorded recorded[rule_count];

// The order must match the texts in record(), because category() uses the value as an index into
// names.
enum Category { zero, one, two, few, many, other };
zend_string* names[6];

// Must list exactly the rules whose branch in pick() reads is_int. For a rule left out,
// category_of() passes true without asking the object.
bool asks_is_int(Rule rule) {
    switch (rule) {
        case Rule::Arabic: case Rule::Balkan: case Rule::Czech: case Rule::Polish: case Rule::Romanian: return true;
        default: return false;
    }
}

bool in(zend_long v, zend_long lo, zend_long hi) { return v >= lo && v <= hi; }

// The rules; % truncates toward zero, so remainders carry the sign of n.
Category pick(Rule rule, zend_long n, bool is_int) {
    // A negative n gives negative remainders, which miss the positive ranges: -21 under Balkan has
    // m10 = -1 and ends as other, while -20 has m10 = 0 and is many.
    zend_long m10 = n % 10, m100 = n % 100;
    switch (rule) {
        case Rule::Arabic:
            if (n == 0) return zero;
            if (n == 1) return one;
            if (n == 2) return two;
            // The last two digits decide: 103 is few and 111 is many, but 100, 101 and 102 fall
            // through to other.
            if (is_int && in(m100, 3, 10)) return few;
            if (is_int && in(m100, 11, 99)) return many;
            return other;
        case Rule::Balkan:
            // The teens are kept out here and in the next test, so 21 is one and 22 is few, while
            // 11 and 12 reach the third test and are many.
            if (is_int && m10 == 1 && m100 != 11) return one;
            if (is_int && in(m10, 2, 4) && !in(m100, 12, 14)) return few;
            if (is_int && (m10 == 0 || in(m10, 5, 9) || in(m100, 11, 14))) return many;
            return other;
        case Rule::Czech:
            if (n == 1) return one;
            if (is_int && in(n, 2, 4)) return few;
            return other;
        case Rule::French:
        case Rule::Zero:
            return in(n, 0, 1) ? one : other;
        case Rule::None:
            return other;
        case Rule::One:
            return n == 1 ? one : other;
        case Rule::Polish:
            // 22-24, 32-34, ... are "few" as in every other decade but the teens.
            if (n == 1) return one;
            if (is_int && in(m10, 2, 4) && !in(m100, 12, 14)) return few;
            return other;
        case Rule::Romanian:
            if (n == 1) return one;
            // 119 leaves 19 and is few; 120 leaves 20 and is other.
            if (is_int && (n == 0 || in(m100, 1, 19))) return few;
            return other;
        case Rule::Two:
            if (n == 1) return one;
            if (n == 2) return two;
            return other;
    }
    return other;
}

zend_string* interned(const char* s) { return zend_string_init_interned(s, std::strlen(s), 1); }

}  // namespace

void record(Rule rule, zend_class_entry* ce) {
    // Only the first rule to register fills the names; later calls reuse them.
    if (!names[0]) {
        const char* texts[] = {"zero", "one", "two", "few", "many", "other"};
        for (int i = 0; i < 6; i++) names[i] = interned(texts[i]);
    }
    Recorded& r = recorded[static_cast<int>(rule)];
    r.ce = ce;
    // The function table is keyed by lowercased names, and 11 is the length without the
    // terminating NUL.
    auto* fn = static_cast<zend_function*>(zend_hash_str_find_ptr(&ce->function_table, "getcategory", 11));
    r.get_category = fn && fn->type == ZEND_INTERNAL_FUNCTION ? fn->internal_function.handler : nullptr;
    if (asks_is_int(rule)) r.is_int.init(ce, "isint");
}

zend_string* category(Rule rule, zend_long n, bool is_int) { return names[pick(rule, n, is_int)]; }

zend_string* category_of(Rule rule, zend_object* self, zend_long n) {
    // n is already an integer, for which the framework's own isInt answers true, so that answer
    // stands unless the class replaced the method.
    bool is_int = true;
    if (asks_is_int(rule)) {
        const OwnMethod& own = recorded[static_cast<int>(rule)].is_int;
        if (!own.kept_by(self->ce)) {
            // $this->isInt(n) as getCategory makes it from inside the rule,
            // whoever asks: the translator does this work too, and from its
            // scope a call by name could not reach a protected isInt.  So
            // the object's own method entry is called, not looked up.
            auto* fn = static_cast<zend_function*>(zend_hash_find_ptr(&self->ce->function_table, own.lcname));
            zval arg, rv;
            ZVAL_LONG(&arg, n);
            ZVAL_UNDEF(&rv);
            // The called method may drop the last outside reference to the object, so one is held
            // for the length of the call.
            GC_ADDREF(self);
            zend_call_known_function(fn, self, self->ce, &rv, 1, &arg, nullptr);
            OBJ_RELEASE(self);
            // The result is owned before check() can throw, so it is released on that path too, as
            // the object already was.
            Value result = Value::adopt(&rv);
            check();
            is_int = result.truthy();
        }
    }
    return category(rule, n, is_int);
}

int own_rule(const zend_class_entry* ce) {
    // An exact class match comes first. A subclass is found by the second loop, since an inherited
    // internal method keeps its handler; this needs each rule to have a getCategory handler of its
    // own.
    for (int i = 0; i < rule_count; i++) {
        if (recorded[i].ce == ce) return i;
    }
    auto* fn = static_cast<zend_function*>(zend_hash_str_find_ptr(&ce->function_table, "getcategory", 11));
    // A getCategory written in PHP is a user function, so its class gets -1 and must be called
    // through the engine.
    if (!fn || fn->type != ZEND_INTERNAL_FUNCTION) return -1;
    for (int i = 0; i < rule_count; i++) {
        if (recorded[i].get_category && recorded[i].get_category == fn->internal_function.handler) return i;
    }
    return -1;
}

bool is_int(const zval* value) {
    ZVAL_DEREF(value);
    double f;
    switch (Z_TYPE_P(value)) {
        case IS_LONG: return true;
        case IS_DOUBLE: f = Z_DVAL_P(value); break;
        case IS_STRING: {
            zend_long l;
            // The false refuses trailing text: "3" and "3.0" count as whole, "3.5" and "3 items"
            // do not.
            zend_uchar type = is_numeric_string(Z_STRVAL_P(value), Z_STRLEN_P(value), &l, &f, false);
            if (type == IS_LONG) return true;
            if (type != IS_DOUBLE) return false;
            break;
        }
        default: return false;
    }
    // Judged on the value itself, so floats beyond the integer range are
    // whole numbers too; infinities and NaN are not.
    return std::isfinite(f) && std::trunc(f) == f;
}

zend_class_entry* class_for_code(std::string_view code) {
    // Built once, on the first call. The keys are views of string literals, so they stay valid for
    // the life of the process.
    static const std::unordered_map<std::string_view, Rule> codes = [] {
        std::unordered_map<std::string_view, Rule> m;
        auto add = [&m](Rule rule, std::initializer_list<const char*> list) {
            // emplace keeps the first entry, so a code listed under two rules would stay with the
            // earlier one.
            for (const char* c : list) m.emplace(c, rule);
        };
        add(Rule::Polish, {"pl"});
        add(Rule::Arabic, {"ar"});
        add(Rule::Czech, {"cs", "sk"});
        add(Rule::Balkan, {"ru", "sr", "uk", "sh", "be", "hr", "bs"});
        add(Rule::French, {"fr", "ff", "kab"});
        add(Rule::Romanian, {"mo", "ro"});
        add(Rule::Zero, {"hi", "ln", "mg", "ak", "tl", "am", "bh", "wa", "ti", "guw", "fil", "nso"});
        add(Rule::One, {"en", "ny", "nr", "no", "om", "os", "ps", "pa", "nn", "or", "nl", "lg", "lb", "ky", "ml",
                        "mr", "ne", "nd", "nb", "pt", "rm", "ts", "tn", "tk", "ur", "vo", "zu", "xh", "ve", "te",
                        "ta", "sq", "so", "sn", "ss", "st", "sw", "sv", "ku", "mn", "et", "eo", "el", "eu", "fi",
                        "fy", "fo", "ee", "dv", "bg", "af", "bn", "ca", "de", "da", "gl", "es", "it", "is", "ks",
                        "ha", "kk", "kl", "gu", "brx", "mas", "teo", "chr", "cgg", "tig", "wae", "xog", "ast", "vun",
                        "bem", "syr", "bez", "asa", "rof", "ksb", "rwk", "haw", "pap", "gsw", "fur", "saq", "seh",
                        "nyn", "kcg", "ssy", "kaj", "jmc", "nah", "ckb"});
        add(Rule::Two, {"se", "kw", "iu", "smn", "sms", "smj", "sma", "naq", "smi"});
        add(Rule::None, {"my", "sg", "ms", "lo", "kn", "ko", "th", "to", "yo", "zh", "wo", "vi", "tr", "az", "km",
                         "id", "ig", "fa", "dz", "bm", "bo", "ii", "hu", "ka", "jv", "ja", "kde", "ses", "sah",
                         "kea"});
        return m;
    }();
    auto it = codes.find(code);
    // "sk" maps to Czech and so gives the class in slot 2; "SK" or "sk-SK" is not found.
    return it == codes.end() ? nullptr : recorded[static_cast<int>(it->second)].ce;
}

}  // namespace qon::plural
