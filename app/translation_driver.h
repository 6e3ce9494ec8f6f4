// The engine side of the main window's translation: the Translate, Next data and Clear buttons
// and the state they keep between presses. No step of the pipeline is here: each sentence goes
// to the engine's sentence translator.
//
// A window keeps `engine.driver().controls` in step with its mode buttons and check boxes, attaches
// the bilingual file once (`engine.bilingualFile().showViewer = ...;
// engine.run().setHooks(engine.bilingualFile());`), calls the handlers below from its buttons, and
// shows `engine.run()` (Text1, Text2, Text3, kensu, nextBEnabled) whenever the engine lets pending
// events run through Reporter::keepResponsive and after each handler returns.
#pragma once

#include <string>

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

// The sentence in the source box through the sentence translator: the gloss goes to Text2 and
// the translation to Text3, its unknown words to the run. A sentence of blanks has an empty gloss
// and translation.
void translateSentence(Engine& engine);

}  // namespace esp
