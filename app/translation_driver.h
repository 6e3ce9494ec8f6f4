// The engine side of the main window's translation: the Translate, Next data and Clear buttons,
// the two phases of one sentence, and the generation phase of a sentence ("translate start").
//
// A window keeps `engine.driver.controls` in step with its mode buttons and check boxes, attaches
// the bilingual file once (`engine.bilingualFile.showViewer = ...;
// engine.run.setHooks(engine.bilingualFile);`), calls the handlers below from its buttons, and
// shows `engine.run` (Text1, Text2, Text3, kensu, nextBEnabled) whenever the engine lets pending
// events run through Reporter::keepResponsive and after each handler returns.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/lookup_context.h"
#include "analysis/sentence_context.h"
#include "generation/generation_driver.h"

namespace esp {

class Engine;
class TranslationRun;

// The mode frame: one sentence per Translate or Next data, or the whole text in one go.
enum class RunMode { Interactive, Batch };

// The main window's controls that a run reads.
struct RunControls {
    RunMode mode = RunMode::Interactive;  // "対話" is selected at load
    bool glossTicked = true;              // "逐語訳": the gloss goes to the bilingual file
    bool translationTicked = false;       // "訳文": the source and its translation go to it
    bool developmentMode = false;         // the trace files are written
};

// Told of every sentence as soon as its translation is shown: the command-line tool collects the
// sentences this way, a window may repaint.
class SentenceObserver {
public:
    virtual ~SentenceObserver() = default;
    // Text1 holds the sentence, Text2 its gloss and Text3 its translation.
    virtual void sentenceTranslated(const TranslationRun& run) = 0;
};

// What the driver keeps between button presses.
struct DriverState {
    RunControls controls;
    SentenceObserver* observer = nullptr;
    // A handler is running; the window's events run inside it, so a second press arrives there.
    bool isBusy = false;
    // Clear was pressed while a handler ran: the run stops after the sentence in hand and is
    // cleared then, so that no half-translated sentence shows up in the emptied boxes.
    bool isClearPending = false;
};

// Translate ("翻訳"): starts a run on the source box when none is active, then translates the
// sentence in the box; in batch mode every following sentence too, recording each one. A press
// while Translate or Next data is running is ignored.
void jikko(Engine& engine);

// Next data ("次データ"): records the sentence in the bilingual file and extracts the next one into
// the source box. Ignored while Translate or Next data is running.
void nextB(Engine& engine);

// Clear ("ｸﾘｱｰ"): empties the boxes and ends the run; while a run is going, after its sentence.
void clearB(Engine& engine);

// The menu "対訳ﾌｧｲﾙ表示": shows the bilingual file, ending the run first when one is being
// recorded (the sentence in hand is recorded with it).
void showBilingualFile(Engine& engine);

// The bilingual viewer's "戻る": the file is closed and the next Translate starts a new run.
void bilingualViewerClosed(Engine& engine);

// The sentence in the source box through both phases: the gloss goes to Text2 and the
// translation to Text3. A sentence of blanks has an empty gloss and translation.
void translateSentence(Engine& engine);

// The words a lookup left to the unknown-word reading, as the registration window offers them:
// as written in the sentence, the capital of the sentence's first word lowered.
std::vector<std::u16string> registrationForms(const std::vector<std::u16string>& unknownWords,
                                              std::u16string_view firstToken);

// The lookup phase of one sentence: the word table and the gloss (engine.run.glossText). Nothing
// of the sentence before reaches it. With a log, its word tokens and unknown words are added to it.
void lookupPhase(Engine& engine, std::u16string_view sentence, UnknownWordLog* unknownLog = nullptr);

// The generation phase on the table the lookup phase left: the translation.
std::u16string generationPhase(Engine& engine);

// Generates the range sx to ex with a label; TRANmain, or a stand-in in tests.
using RangeGenerator = std::function<void(SentenceContext&, std::u16string_view label)>;

// "translate start": settles the closing entry, moves leading items into the prefix, generates
// each quotation, parenthesis and clause before ";", then the whole sentence, and returns its
// translation with the conjugation codes resolved and no working marker left.
std::u16string translateStart(SentenceContext& ctx, const RangeGenerator& generate = TRANmain);

// Removes the markers that steer the generation ("?u", "??", "!!", "{否定}", "?>", "(DEL)" and
// the like) from a finished translation. Affix glosses in "<...>" and "～" stay.
void removeWorkingMarkers(std::u16string& text);

}  // namespace esp
