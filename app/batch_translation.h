// A whole text translated as the main window's batch run translates it, by several engines side
// by side: the sentences are extracted in order, shared out among the engines, and handed back in
// input order, each preceded by the messages its translation gave. A sentence's translation
// depends on nothing the sentence before left behind, so the result is the same for any number
// of engines.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/paths.h"
#include "table/reporter.h"

namespace esp {

// One sentence as the batch run shows it.
struct TranslatedSentence {
    std::u16string source;       // the source box
    std::u16string gloss;        // the gloss box
    std::u16string translation;  // the translation box
};

// Gives the next sentence; false when there is none.
using SentenceSource = std::function<bool(std::u16string& sentence)>;
// Receives every sentence, in input order.
using SentenceSink = std::function<void(const TranslatedSentence&)>;

class BatchTranslation {
public:
    // Beyond this many engines a machine gains nothing, and each costs its own tables.
    static constexpr int kMaxEngines = 256;

    // `engines` is clamped to 1 to kMaxEngines. Messages reach `reporter` on the calling thread.
    BatchTranslation(Reporter& reporter, Paths paths, int engines);
    ~BatchTranslation();
    BatchTranslation(const BatchTranslation&) = delete;
    BatchTranslation& operator=(const BatchTranslation&) = delete;

    // Opens the dictionary for every engine: 0, or -1 when it cannot be opened (reported).
    int open();

    // Translates the sentences `next` gives (false when there are no more), one thread per engine,
    // and hands each to the sink on the calling thread, in order. The sentences are taken as
    // they come, so a text of any length is held only a few sentences at a time. An exception
    // thrown while translating a sentence is thrown again here, in its turn.
    void translate(const SentenceSource& next, const SentenceSink& sink);

    class Worker;

private:
    Reporter& reporter_;
    Paths paths_;
    int engineCount_;
    std::vector<std::unique_ptr<Worker>> workers_;
};

// The number of engines a batch runs when nothing says otherwise: one per processor.
int defaultEngineCount();

}  // namespace esp
