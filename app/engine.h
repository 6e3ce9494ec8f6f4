// Everything that lives as long as the program, in one object: tests, the command-line tool
// and a parallel batch each make their own.
#pragma once

#include "analysis/affix_table.h"
#include "analysis/conjugation.h"
#include "analysis/lookup_cache.h"
#include "app/bilingual_file.h"
#include "app/paths.h"
#include "app/translation_driver.h"
#include "app/translation_run.h"
#include "dictionary/dictionary.h"
#include "table/reporter.h"
#include "table/trace.h"
#include "table/word_table.h"

namespace esp {

class Engine {
public:
    Engine(Reporter& reporter, Paths paths) : reporter(reporter), paths(std::move(paths)) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Reporter& reporter;
    Paths paths;
    Trace trace;
    Dictionary dictionary{reporter, trace};   // slot 0 is espalvino.dic
    const ConjugationTable conjugationTable;  // built once at load, before the dictionary opens
    AffixTable affixTable;                    // rebuilt each time the dictionary is opened
    LookupCache lookupCache;                  // search results of the word forms seen so far
    WordTable table;
    TranslationRun run;
    DriverState driver;                                      // the Translate, Next data and Clear handlers
    BilingualFile bilingualFile{reporter, paths.bilingual};  // attached by a window, see translation_driver.h
    std::u16string translationSuffix;  // what generation puts behind the range it generates
    int lastGlossEntry = 0;            // the last entry the gloss was built from
    std::u16string previousHeadword;   // the registration window's "前回", kept while the program runs
};

}  // namespace esp
