// Negation of predicate templates: the first occurrence of each pattern, in order.
#include <gtest/gtest.h>

#include <string>

#include "analysis/conjugation.h"
#include "analysis/negation.h"
#include "table/unicode.h"
#include "tests/support/recording_reporter.h"

namespace esp {
namespace {

// Each row rewrites one template in place. {否定} marks the negation and stays in the text, and only
// the first occurrence of each pattern changes, so {否定}%3%6%3 becomes {否定}%7ない%7なかった%3.
TEST(Negation, MarkerTurnsAuxiliariesAndTemplatesNegative)
{
    WordTable table;
    Trace trace;
    test::RecordingReporter reporter;
    std::u16string prefix;
    std::u16string suffix;
    const ConjugationTable conjugation;
    // The context is built from locals that live for the whole test, so every row runs against the
    // same table, trace and reporter.
    SentenceContext ctx{table, trace, reporter, prefix, suffix, conjugation};
    const struct {
        const char* name;
        std::u16string_view in;
        std::u16string_view out;
    } rows[] = {
        {"copula", u"で{ある}", u"である"},
        {"copula negated, marker stays", u"で{ある}{否定}", u"でない{否定}"},
        {"past copula negated", u"{否定}で{あった}", u"{否定}でなかった"},
        {"plain form negated", u"{否定}書k%3", u"{否定}書k%7ない"},
        {"plain form alone is left", u"書k%3", u"書k%3"},
        {"past negated", u"{否定}書k%6", u"{否定}書k%7なかった"},
        {"only the first of two", u"{いる}{いる}", u"いる{いる}"},
        {"only the first of two, negated", u"{否定}{いる}{いる}", u"{否定}いない{いる}"},
        {"te-form negated", u"{否定}書k%5から", u"{否定}書k%7ないでから"},
        {"te-form at the end", u"{否定}書k%5", u"{否定}書k%7ないで"},
        {"imperative negated", u"{否定}で{あれ}", u"{否定}であるな"},
        {"plain text", u"犬", u"犬"},
        {"present then past, each once", u"{否定}%3%6%3", u"{否定}%7ない%7なかった%3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // hiteishoei rewrites a mutable string, so each row works on a copy of its input.
        std::u16string text(row.in);
        hiteishoei(ctx, text);
        // Both sides are compared as UTF-8 so that a failure prints them as readable text.
        EXPECT_EQ(utf16ToUtf8(text), utf16ToUtf8(row.out));
    }
}

}  // namespace
}  // namespace esp
