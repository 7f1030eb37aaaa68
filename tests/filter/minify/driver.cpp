// Runs the style sheet and script minifiers of src/filter/ on their own,
// without the PHP classes around them, so that a test can feed them any
// bytes and a sanitizer build can watch every read they make.
//
// Reads records "<css|js> <length>\n<bytes>" from standard input until it
// ends and answers each with "ok <length>\n<output>\n", or for a script the
// minifier refuses, "error <message length> <length>\n<message><partial
// output>\n".
//
//   driver fuzz <count> <seed>   minifies <count> random texts made mostly of
//                                the bytes both minifiers treat specially and
//                                prints "fuzzed <count>"
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "filter/minify.h"

// Under valgrind (the memory check of the suite, which follows child
// processes) the driver counts the errors valgrind found in it and fails on
// any, since valgrind's log of a child process may not reach the test.
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#define QON_VALGRIND_ERRORS() (RUNNING_ON_VALGRIND ? VALGRIND_COUNT_ERRORS : 0)
#else
#define QON_VALGRIND_ERRORS() 0
#endif

namespace {

std::string random_text(std::mt19937& rng)
{
    static const std::string special = "/*'\"\\\n\r\t {}[]();:,=+-!?&|@.#> \xEF\xBB\xBF";
    std::string s(rng() % 64, '\0');
    for (char& c : s) {
        const unsigned r = rng() % 8;
        c = r < 5 ? special[rng() % special.size()] : r < 7 ? static_cast<char>('a' + rng() % 3)
                                                            : static_cast<char>(rng() % 256);
    }
    return s;
}

int fuzz(long count, unsigned seed)
{
    std::mt19937 rng(seed);
    for (long i = 0; i < count; ++i) {
        const std::string in = random_text(rng);
        qon::minify::css(in);
        try {
            qon::minify::js(in);
        } catch (const qon::minify::Error&) {
        }
    }
    std::printf("fuzzed %ld\n", count);
    return 0;
}

} // namespace

static int run(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "fuzz")
        return fuzz(std::atol(argv[2]), static_cast<unsigned>(std::atol(argv[3])));
    std::string mode;
    std::size_t length;
    while (std::cin >> mode >> length) {
        std::cin.get();
        std::string in(length, '\0');
        std::cin.read(&in[0], static_cast<std::streamsize>(length));
        if (mode == "css") {
            const std::string out = qon::minify::css(in);
            std::cout << "ok " << out.size() << "\n" << out << "\n";
        } else {
            try {
                const std::string out = qon::minify::js(in);
                std::cout << "ok " << out.size() << "\n" << out << "\n";
            } catch (const qon::minify::Error& e) {
                const std::string message = e.what();
                std::cout << "error " << message.size() << " " << e.output().size() << "\n"
                          << message << e.output() << "\n";
            }
        }
    }
    return 0;
}

int main(int argc, char** argv)
{
    const int status = run(argc, argv);
    if (const unsigned errors = QON_VALGRIND_ERRORS()) {
        std::fprintf(stderr, "valgrind found %u errors in the minifiers\n", errors);
        return 70;
    }
    return status;
}
