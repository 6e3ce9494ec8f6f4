// The translation run driver: the buttons that move a run from sentence to sentence, each
// sentence handed to the engine's sentence translator.
#include "app/translation_driver.h"

#include "app/engine.h"
#include "table/letters.h"

namespace esp {

namespace {

// Translate and Next data run one at a time; a Clear that came in meanwhile is done at the end.
class BusyScope {
public:
    explicit BusyScope(Engine& engine) : engine_(engine) { engine_.driver().isBusy = true; }
    ~BusyScope()
    {
        DriverState& driver = engine_.driver();
        driver.isBusy = false;
        if (driver.isClearPending) {
            driver.isClearPending = false;
            clearB(engine_);
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Engine& engine_;
};

// The check boxes also choose what the trace writes.
void applyControls(Engine& engine)
{
    engine.trace().glossTicked = engine.driver().controls.glossTicked;
    engine.trace().translationTicked = engine.driver().controls.translationTicked;
}

// Records the sentence in hand and extracts the next one: the body of Next data.
void recordAndExtract(Engine& engine)
{
    TranslationRun& run = engine.run();
    // Letters typed into the box since are kept in the program's notation, which the file can hold.
    run.Text1 = toCaretNotation(run.Text1);
    const RunControls& controls = engine.driver().controls;
    if (!run.Text2.empty() && run.bilingualState != -1 &&
        (controls.glossTicked || controls.translationTicked)) {
        engine.bilingualFile().append(bilingualRecord(run.sentenceIndex,
                                                      run.Text1,
                                                      run.Text2,
                                                      run.Text3,
                                                      controls.glossTicked,
                                                      controls.translationTicked));
        ++run.bilingualState;
        // What is recorded is the sentence as the boxes hold it now, edits included.
        run.keepTranslation();
        if (controls.developmentMode) {
            engine.trace().secondLine(run.Text3);
        }
    }
    run.Text1.clear();
    run.getdata();
}

}  // namespace

void jikko(Engine& engine)
{
    DriverState& driver = engine.driver();
    if (driver.isBusy) {
        return;
    }
    BusyScope busy(engine);
    if (driver.controls.developmentMode) {
        engine.trace().close();
        engine.trace().open(engine.paths().trace1, engine.paths().trace2);
    }
    TranslationRun& run = engine.run();
    if (!run.beginTranslate()) {
        return;
    }
    // A text of line breaks alone leaves no sentence to translate.
    while (!run.Text1.empty()) {
        translateSentence(engine);
        if (driver.isClearPending || driver.controls.mode == RunMode::Interactive) {
            break;
        }
        recordAndExtract(engine);
    }
}

void nextB(Engine& engine)
{
    if (engine.driver().isBusy) {
        return;
    }
    BusyScope busy(engine);
    recordAndExtract(engine);
}

void clearB(Engine& engine)
{
    if (engine.driver().isBusy) {
        engine.driver().isClearPending = true;
        return;
    }
    engine.run().clear();
    // The file is complete as it stands; it is open only while a run records into it.
    engine.bilingualFile().closeBilingualFile();
}

void showBilingualFile(Engine& engine)
{
    if (engine.driver().isBusy) {
        return;
    }
    if (engine.run().bilingualState == -1) {
        engine.bilingualFile().showBilingualViewer();
        return;
    }
    engine.run().remainingSource.clear();
    nextB(engine);
}

void bilingualViewerClosed(Engine& engine)
{
    engine.run().sentenceIndex = 0;
    engine.bilingualFile().closeBilingualFile();
}

void translateSentence(Engine& engine)
{
    TranslationRun& run = engine.run();
    applyControls(engine);
    engine.reporter().keepResponsive();
    // The gloss shows while the translation is being made.
    engine.translator().setGlossReady([&run](std::u16string_view gloss) { run.Text2 = gloss; });
    const SentenceResult result = engine.translator().translate(run.Text1);
    engine.translator().setGlossReady({});
    // A sentence of blanks has nothing to register.
    if (!result.firstToken.empty()) {
        run.sentenceUnknownWords = registrationForms(result.unknownWords, result.firstToken);
        run.tallyUnknownWords(run.sentenceUnknownWords);
    }
    run.Text2 = result.gloss;
    run.Text3 = result.translation;
    run.keepTranslation();
    if (engine.driver().observer != nullptr) {
        engine.driver().observer->sentenceTranslated(run);
    }
    engine.reporter().keepResponsive();
}

}  // namespace esp
