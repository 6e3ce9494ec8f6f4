// Everything that lives as long as the program, in one object: tests, the command-line tool
// and a parallel batch each make their own. It holds the open dictionary with the tables built
// from it, the sentence translator that borrows them, and the main window's run.
#pragma once

#include "analysis/affix_table.h"
#include "analysis/conjugation.h"
#include "analysis/lookup_cache.h"
#include "app/bilingual_file.h"
#include "app/paths.h"
#include "app/sentence_translator.h"
#include "app/translation_driver.h"
#include "app/translation_run.h"
#include "dictionary/dictionary.h"
#include "table/reporter.h"
#include "table/trace.h"

namespace esp {

class Engine {
public:
    Engine(Reporter& reporter, Paths paths) : reporter_(reporter), paths_(std::move(paths)) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Reporter& reporter() { return reporter_; }
    const Paths& paths() const { return paths_; }
    Trace& trace() { return trace_; }
    // Slot 0 is espalvino.dic; dictionary_lifecycle.h opens and releases it with its tables.
    Dictionary& dictionary() { return dictionary_; }
    AffixTable& affixTable() { return affixTable_; }
    const ConjugationTable& conjugation() const { return conjugationTable_; }
    SentenceTranslator& translator() { return translator_; }

    // The main window's run, the state of its buttons and its bilingual file (attached by a
    // window, see translation_driver.h).
    TranslationRun& run() { return run_; }
    DriverState& driver() { return driver_; }
    BilingualFile& bilingualFile() { return bilingualFile_; }
    // The registration window's "前回", kept while the program runs.
    std::u16string& previousHeadword() { return previousHeadword_; }

private:
    Reporter& reporter_;
    Paths paths_;
    Trace trace_;
    Dictionary dictionary_{reporter_, trace_};
    const ConjugationTable conjugationTable_;  // built once at load, before the dictionary opens
    AffixTable affixTable_;                    // rebuilt each time the dictionary is opened
    LookupCache lookupCache_;                  // search results of the word forms seen so far
    SentenceTranslator translator_{
        {reporter_, trace_, dictionary_, affixTable_, conjugationTable_, &lookupCache_}};
    TranslationRun run_;
    DriverState driver_;
    BilingualFile bilingualFile_{reporter_, paths_.bilingual};
    std::u16string previousHeadword_;
};

}  // namespace esp
