// The pipeline of one sentence, step by step in the order the sentence travels.
#include "app/sentence_translator.h"

#include <optional>

#include "analysis/conjugation.h"
#include "analysis/gloss.h"
#include "analysis/lookup_internal.h"
#include "analysis/post_lookup_passes.h"
#include "analysis/predicate_composition.h"
#include "analysis/word_lookup.h"
#include "generation/sentence_generation.h"
#include "table/letters.h"
#include "table/string_utils.h"
#include "table/trace.h"

namespace esp {

SentenceTranslator::SentenceTranslator(SharedTables shared)
    : shared_(shared), sentence_{table_,
                                 shared_.trace,
                                 shared_.reporter,
                                 translationPrefix_,
                                 translationSuffix_,
                                 shared_.conjugation},
      lookup_{sentence_,
              shared_.dictionary,
              shared_.affixTable,
              glossText_,
              lastGlossEntry_,
              &unknownLog_,
              shared_.cache}
{
}

SentenceResult SentenceTranslator::translate(std::u16string_view sentence, Keep keep)
{
    SentenceResult result;
    result.source = std::u16string(sentence);
    result_ = &result;
    keep_ = keep;
    text_ = std::u16string(sentence);
    glossText_.clear();
    unknownLog_ = {};

    normaliseLetters();  // the "^"-notation, trimmed
    // A sentence of blanks has no gloss and no translation, and leaves the table as it was.
    if (text_.empty()) {
        for (const Stage stage : {Stage::Lookup, Stage::Passes, Stage::Final}) {
            keepTable(stage);
        }
        return result;
    }
    {
        // The dictionary file is asked once for the whole sentence whether it changed.
        std::optional<Dictionary::FileCheckHold> hold;
        if (shared_.cache != nullptr) {
            shared_.dictionary.noteFileChanges();
            hold.emplace(shared_.dictionary);
        }
        tokenise();               // splitSentence
        lookUpTokens();           // jishohiku: dictionary, morphology, compounds, unknown words
        eliminateOverlaps();      // chkDelnew
        applyFinalLookupRules();  // dates, numbers and the closing entry
        composePredicates();      // joshiNew
        makeGloss();              // taisb
        settleSentenceEnd();      // the end of ESPDICHiku before its passes
        keepTable(Stage::Lookup);
        runPostLookupPasses();  // Espjishohiku2
        keepTable(Stage::Passes);
    }
    if (glossReady_) {
        glossReady_(glossText_);
    }
    shared_.reporter.keepResponsive();
    text_ = generateSentence(sentence_);  // translate start: closing entry, addtop, TRANmain per range
    keepTable(Stage::Final);
    finishTranslation();  // cnvkatsu, bare verbs, working markers removed

    result.gloss = glossText_;
    result.unknownWords = unknownLog_.unknownWords;
    result.firstToken = table_.token(0).tokenText;
    result.wordTokens = unknownLog_.wordTokens;
    result_ = nullptr;
    return result;
}

void SentenceTranslator::normaliseLetters()
{
    text_ = esp::normaliseLetters(text_);
}

void SentenceTranslator::tokenise()
{
    esp::tokenise(lookup_, text_);
}

void SentenceTranslator::lookUpTokens()
{
    esp::lookUpTokens(lookup_);
}

void SentenceTranslator::eliminateOverlaps()
{
    chkDelnew(sentence_);
}

void SentenceTranslator::applyFinalLookupRules()
{
    esp::applyFinalLookupRules(lookup_);
}

void SentenceTranslator::composePredicates()
{
    shared_.trace.DumpT(table_, u"*taisb");
    joshiNew(sentence_);
}

void SentenceTranslator::makeGloss()
{
    esp::makeGloss(lookup_);
}

void SentenceTranslator::settleSentenceEnd()
{
    esp::settleSentenceEnd(lookup_);
}

void SentenceTranslator::runPostLookupPasses()
{
    Espjishohiku2(sentence_);
}

void SentenceTranslator::finishTranslation()
{
    esp::finishTranslation(text_, shared_.conjugation);
    result_->translation = text_;
}

void SentenceTranslator::keepTable(Stage stage)
{
    if (keep_ != Keep::Tables) {
        return;
    }
    std::vector<std::u16string>& rows = result_->tables[static_cast<std::size_t>(stage)];
    for (int i = 0; i <= table_.TOP; ++i) {
        rows.push_back(dumpTRow(table_, i));
    }
}

}  // namespace esp
