// Everything a lookup, annotation or generation test needs in one object: a small dictionary
// built from text-form lines with the project's own conversion, the affix table, the word table
// and the contexts the passes take. Each test shows the dictionary it depends on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/affix_table.h"
#include "analysis/conjugation.h"
#include "analysis/lookup_context.h"
#include "app/sentence_translator.h"
#include "dictionary/conversion.h"
#include "dictionary/dictionary.h"
#include "table/cp932.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"

namespace esp::test {

class LookupFixture {
    TempDir dir_;  // first, so the files exist for as long as the dictionary reads them

public:
    // Lines of the text form: key, TAB, one reading per field ("hundo\t犬10").
    explicit LookupFixture(const std::vector<std::u16string>& lines = {})
    {
        std::u16string text;
        for (const std::u16string& line : lines) {
            text += line;
            text += u"\r\n";
        }
        writeFileBytes(dir_ / "fixture.text", toCp932(text));
        DictionaryConversion conversion(reporter, dictionary);
        const ConversionResult built = conversion.text2dic(dir_ / "fixture.text", dir_ / "fixture.dic");
        EXPECT_EQ(built.outcome, ConversionResult::Outcome::Done) << "fixture dictionary not built";
        EXPECT_GE(dictionary.openDictionary(dir_ / "fixture.dic"), 0);
        buildAffixTable(affixTable);
    }

    WordTable table;
    Trace trace;
    RecordingReporter reporter;
    std::u16string translationPrefix;
    std::u16string translationSuffix;
    const ConjugationTable conjugation;
    Dictionary dictionary{reporter, trace};
    AffixTable affixTable;
    std::u16string glossText;
    int lastGlossEntry = 0;

    SentenceContext sentence{table, trace, reporter, translationPrefix, translationSuffix, conjugation};
    LookupContext lookup{sentence, dictionary, affixTable, glossText, lastGlossEntry};
    // The whole pipeline on the same dictionary, with a table of its own.
    SentenceTranslator translator{{reporter, trace, dictionary, affixTable, conjugation}};
};

}  // namespace esp::test
