// The main window driven as a user drives it: typing, clicks, menu items, the clipboard, and the
// file dialog's answers given through the dialogs seam.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "app/windows/bilingual_viewer.h"
#include "app/windows/main_window.h"
#include "app/windows/source_box.h"
#include "app/windows/startup.h"
#include "dictionary/windows/conversion_window.h"
#include "tests/support/window_fixture.h"

namespace esp {

class MainWindowTest : public QObject {
    Q_OBJECT

    struct Window {
        // Opens a main window on the fixture's engine and reporter. Unless the options name a
        // settings file, one inside the fixture directory is used, so remembered choices are read
        // and written there.
        explicit Window(test::WindowFixture& f, honyaku::Options options = {})
        {
            if (options.settingsFile.isEmpty()) {
                options.settingsFile = f.path(QStringLiteral("settings.ini"));
            }
            w = std::make_unique<honyaku>(*f.engine, f.reporter, options);
            w->show();
            // Waiting for the window to be exposed makes visibility checks meaningful before the
            // test starts clicking.
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        }
        // Lets a test write w->Text1 as if Window were the honyaku pointer itself.
        honyaku* operator->() { return w.get(); }
        std::unique_ptr<honyaku> w;
    };

    static QString box(QPlainTextEdit* e) { return e->toPlainText(); }

    // The box is focused first so that the key clicks go into it.
    static void type(QPlainTextEdit* e, const QString& text)
    {
        e->setFocus();
        QTest::keyClicks(e, text);
    }

private slots:
    // At load the title shows the untitled name and the counter reads "( 1 )". Interactive mode
    // and the first output box are checked, Next is disabled and the development buttons are
    // hidden.
    void loadShowsAnEmptyUntitledWindow()
    {
        test::WindowFixture f;
        Window w(f);
        QCOMPARE(w->windowTitle(), QStringLiteral("エス日パルビノ Ver. 2.00   ( 無題 )"));
        QCOMPARE(box(w->Text1), QString());
        QCOMPARE(box(w->Text2), QString());
        QCOMPARE(w->kensu->text(), QStringLiteral("( 1 )"));
        QVERIFY(w->taiwaMODE->isChecked());
        QVERIFY(w->Check1->isChecked());
        QVERIFY(!w->Check2->isChecked());
        QVERIFY(w->jikko->isEnabled());
        QVERIFY(!w->nextB->isEnabled());
        QVERIFY(!w->getdata->isVisible());
        QVERIFY(!w->editor->isVisible());
        QVERIFY(!w->jishohenkan->isVisible());
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // A missing dictionary leaves 辞書が開けません as the last dialog message, yet Translate stays
    // enabled.
    void missingDictionaryIsReportedAtLoad()
    {
        test::WindowFixture f;
        QFile::remove(f.path(QStringLiteral("espalvino.dic")));
        Window w(f);
        QVERIFY(!f.dialogs.messages.isEmpty());
        QCOMPARE(f.dialogs.messages.last(), QStringLiteral("辞書が開けません"));
        QVERIFY(w->jikko->isEnabled());
    }

    // The second option value is the program directory. A path ending in Espalvino-Dev/bin shows
    // the development buttons; /usr/local/bin hides them.
    void developmentButtonsOnlyInTheDevelopmentDirectory()
    {
        test::WindowFixture f;
        // Both windows share the same fixture and settings file.
        Window dev(f, {false, QStringLiteral("/opt/Espalvino-Dev/bin"), QString()});
        QVERIFY(dev->developmentMode());
        for (QPushButton* b : {dev->Command1, dev->editor, dev->spacegyo, dev->jishohenkan}) {
            QVERIFY2(b->isVisible(), qPrintable(b->text()));
        }
        Window plain(f, {false, QStringLiteral("/usr/local/bin"), QString()});
        QVERIFY(!plain->developmentMode());
        QVERIFY(!plain->Command1->isVisible());
    }

    // With only blanks typed, clicking Translate leaves the counter and Next unchanged and the run
    // idle.
    void blankSourceBoxTranslatesNothing()
    {
        test::WindowFixture f;
        Window w(f);
        type(w->Text1, QStringLiteral("   "));
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        QCOMPARE(w->kensu->text(), QStringLiteral("( 1 )"));
        QVERIFY(!w->nextB->isEnabled());
        QVERIFY(f.engine->run().isIdle());
    }

    // In interactive mode each Translate or Next shows one sentence with its gloss and
    // translation. Both boxes are checked for 犬, the translation of "hundo".
    void interactiveRunMovesSentenceBySentence()
    {
        test::WindowFixture f;
        Window w(f);
        type(w->Text1, QStringLiteral("Unu hundo. Du katoj. Tri domoj."));
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        QCOMPARE(box(w->Text1), QStringLiteral("Unu hundo."));
        QCOMPARE(w->kensu->text(), QStringLiteral("( 1)"));
        QVERIFY(w->nextB->isEnabled());
        QVERIFY(box(w->Text2).contains(QStringLiteral("犬")));
        QVERIFY(box(w->Text3).contains(QStringLiteral("犬")));

        QTest::mouseClick(w->nextB, Qt::LeftButton);
        QCOMPARE(box(w->Text1), QStringLiteral("Du katoj."));
        QCOMPARE(w->kensu->text(), QStringLiteral("( 2)"));
        QTest::mouseClick(w->nextB, Qt::LeftButton);
        QCOMPARE(box(w->Text1), QStringLiteral("Tri domoj."));
        QVERIFY(w->nextB->isEnabled());

        // After the last sentence one more press finds nothing and the run ends.
        QTest::mouseClick(w->nextB, Qt::LeftButton);
        // The counter returns to "( 1)", the form used during runs, rather than the "( 1 )" shown
        // at load.
        QCOMPARE(box(w->Text1), QString());
        QVERIFY(!w->nextB->isEnabled());
        QCOMPARE(w->kensu->text(), QStringLiteral("( 1)"));
    }

    // With batch mode and the second output box checked, one click translates all three sentences.
    // They are written numbered to espalvino_EJ.txt in code page 932, the viewer opens and TMX
    // saving becomes enabled.
    void batchRunRecordsEverySentenceAndShowsTheViewer()
    {
        test::WindowFixture f;
        Window w(f);
        QVERIFY(!w->tmxAction->isEnabled());
        QTest::mouseClick(w->ikkatsuM, Qt::LeftButton);
        QTest::mouseClick(w->Check2, Qt::LeftButton);
        type(w->Text1, QStringLiteral("La hundo. Granda kato. Nova domo."));
        QTest::mouseClick(w->jikko, Qt::LeftButton);

        QCOMPARE(box(w->Text1), QString());
        QVERIFY(!w->nextB->isEnabled());
        QCOMPARE(w->kensu->text(), QStringLiteral("( 1)"));
        const QString file =
            test::fromCp932Bytes(test::readBytes(f.path(QStringLiteral("espalvino_EJ.txt"))));
        // Each record starts with a full-width opening parenthesis, as in "（3）" before "Nova
        // domo.", so three of them mean three sentences.
        QCOMPARE(file.count(QStringLiteral("（")), 3);
        QVERIFY(file.contains(QStringLiteral("（3）\r\nNova domo.\r\n")));
        QVERIFY(file.contains(QStringLiteral("犬")));
        taiyakuF* viewer = w->viewer();
        QVERIFY(viewer != nullptr && viewer->isVisible());
        QVERIFY(viewer->Text1->toPlainText().contains(QStringLiteral("（3）")));
        QVERIFY(w->tmxAction->isEnabled());
    }

    // A zero-interval timer fires at each pause the batch makes for events. It records what Text1
    // shows and clicks Translate and Next, which must have no effect.
    void aBatchCannotBeDisturbedAndKeepsRepainting()
    {
        test::WindowFixture f;
        Window w(f);
        QTest::mouseClick(w->ikkatsuM, Qt::LeftButton);
        type(w->Text1, QStringLiteral("La hundo. Granda kato. Nova domo."));

        // What the window shows and offers at every pause the batch makes for events; a user
        // pressing Translate and Next data there gets nothing.
        QStringList shown;
        bool everEnabled = false;
        bool everEditable = false;
        QTimer watch;
        watch.setInterval(0);
        // The window is the context object, so the connection goes away together with the window.
        connect(&watch, &QTimer::timeout, w.w.get(), [&] {
            // Ticks before and after the batch are ignored.
            if (!w->isTranslating()) {
                return;
            }
            shown.append(box(w->Text1));
            everEnabled = everEnabled || w->jikko->isEnabled() || w->nextB->isEnabled() ||
                          w->pasteBT->isEnabled() || w->registrationAction->isEnabled();
            everEditable = everEditable || !w->Text1->isReadOnly();
            QTest::mouseClick(w->jikko, Qt::LeftButton);
            QTest::mouseClick(w->nextB, Qt::LeftButton);
        });
        watch.start();
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        watch.stop();

        QVERIFY(!everEnabled);
        QVERIFY(!everEditable);
        QVERIFY(shown.contains(QStringLiteral("Granda kato.")));
        QVERIFY(shown.contains(QStringLiteral("Nova domo.")));
        // There are exactly three sentences, so the clicks made during the batch neither restarted
        // it nor moved it on.
        QCOMPARE(f.engine->run().translatedSentences.size(), std::size_t(3));
        const QString file =
            test::fromCp932Bytes(test::readBytes(f.path(QStringLiteral("espalvino_EJ.txt"))));
        QCOMPARE(file.count(QStringLiteral("（")), 3);
        // Once the batch ends, Translate is enabled and the box is editable again.
        QVERIFY(w->jikko->isEnabled());
        QVERIFY(!w->Text1->isReadOnly());
    }

    // Clear pressed at the first pause stops the batch after one sentence. The run is left idle
    // and no viewer opens.
    void clearDuringABatchStopsIt()
    {
        test::WindowFixture f;
        Window w(f);
        QTest::mouseClick(w->ikkatsuM, Qt::LeftButton);
        type(w->Text1, QStringLiteral("La hundo. Granda kato. Nova domo."));
        QTimer::singleShot(0, w.w.get(), [&] { QTest::mouseClick(w->clearB, Qt::LeftButton); });
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        QCOMPARE(f.engine->run().translatedSentences.size(), std::size_t(1));
        QCOMPARE(box(w->Text1), QString());
        QCOMPARE(box(w->Text3), QString());
        QVERIFY(f.engine->run().isIdle());
        QVERIFY(w->viewer() == nullptr);
        QVERIFY(w->jikko->isEnabled());
    }

    // close() during a batch returns false, but the window hides once the batch has stopped after
    // one sentence. The bilingual file is closed by then.
    void closingDuringABatchStopsItThenCloses()
    {
        test::WindowFixture f;
        Window w(f);
        QTest::mouseClick(w->ikkatsuM, Qt::LeftButton);
        type(w->Text1, QStringLiteral("La hundo. Granda kato. Nova domo."));
        bool closedAtOnce = true;
        QTimer::singleShot(0, w.w.get(), [&] { closedAtOnce = w->close(); });
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        QVERIFY(!closedAtOnce);
        QVERIFY(!w->isVisible());
        QCOMPARE(f.engine->run().translatedSentences.size(), std::size_t(1));
        QVERIFY(!f.engine->bilingualFile().isOpen());
    }

    // The TMX file is UTF-8 with the XML header and one tu per translated sentence. The Esperanto
    // is in real letters, c^ as ĉ, with & escaped, and the Japanese is the translation as
    // produced.
    void runSavedAsTmx()
    {
        test::WindowFixture f;
        Window w(f);
        QTest::mouseClick(w->ikkatsuM, Qt::LeftButton);
        type(w->Text1, QStringLiteral("La hundo. Granda c^ambro & kato."));
        QTest::mouseClick(w->jikko, Qt::LeftButton);

        const QString path = f.path(QStringLiteral("run.tmx"));
        // The dialogs seam answers the save dialog with this path; with no path queued, the dialog
        // counts as cancelled.
        f.dialogs.paths.push_back(path);
        w->tmxAction->trigger();
        const QString tmx = QString::fromUtf8(test::readBytes(path));
        QVERIFY(tmx.startsWith(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tmx version=\"1.4\">")));
        // The two sentences of the text give two "<tu " elements.
        QCOMPARE(tmx.count(QStringLiteral("<tu ")), 2);
        QVERIFY(
            tmx.contains(QStringLiteral("<tuv xml:lang=\"eo\"><seg>Granda ĉambro &amp; kato.</seg></tuv>")));
        QVERIFY(tmx.contains(QStringLiteral("<tuv xml:lang=\"ja\"><seg>") +
                             toQString(f.engine->run().translatedSentences[0].translation)));
        QVERIFY(tmx.endsWith(QStringLiteral("</tmx>\n")));
        QVERIFY(f.dialogs.messages.isEmpty());

        // A place that cannot be written gets a message and no file.
        const QString nowhere = f.path(QStringLiteral("mankas/run.tmx"));
        f.dialogs.paths.push_back(nowhere);
        w->tmxAction->trigger();
        QCOMPARE(f.dialogs.messages.size(), 1);
        // The message begins with the path followed by が作成できません, and no file is left behind.
        QVERIFY(f.dialogs.messages[0].startsWith(nowhere + QStringLiteral("が作成できません")));
        QVERIFY(!QFile::exists(nowhere));
    }

    void aBilingualFileThatCannotBeWrittenLosesNoText()
    {
        test::WindowFixture f;
        // A directory in place of espalvino_EJ.txt makes the bilingual file impossible to create.
        QDir().mkpath(f.path(QStringLiteral("espalvino_EJ.txt")));
        Window w(f);
        type(w->Text1, QStringLiteral("La hundo. Granda kato."));
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        // There is exactly one message, for the failed file, and the translation still appears.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].endsWith(QStringLiteral("espalvino_EJ.txtが作成できません")));
        // The run goes on without the file, and the whole text is still there to take back.
        QCOMPARE(box(w->Text1), QStringLiteral("La hundo."));
        QVERIFY(!box(w->Text3).isEmpty());
        QTest::mouseClick(w->nextB, Qt::LeftButton);
        QCOMPARE(box(w->Text1), QStringLiteral("Granda kato."));
        // The saved source still holds the whole text even though no bilingual file was written.
        w->savedDataAction->trigger();
        QCOMPARE(box(w->Text1), QStringLiteral("La hundo. Granda kato."));
    }

    // Clear empties all three boxes and the counter, ends the run, resets the document title and
    // puts focus back in the source box.
    void clearResetsTheRun()
    {
        test::WindowFixture f;
        Window w(f);
        type(w->Text1, QStringLiteral("Unu. Du."));
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        QVERIFY(w->nextB->isEnabled());

        QTest::mouseClick(w->clearB, Qt::LeftButton);
        QCOMPARE(box(w->Text1), QString());
        QCOMPARE(box(w->Text2), QString());
        QCOMPARE(box(w->Text3), QString());
        QCOMPARE(w->kensu->text(), QString());
        QVERIFY(!w->nextB->isEnabled());
        QVERIFY(f.engine->run().isIdle());
        QCOMPARE(f.engine->run().documentTitle, std::u16string(u"無題"));
        QVERIFY(w->Text1->hasFocus());

        // The next Translate starts a new run.
        type(w->Text1, QStringLiteral("Tri. Kvar."));
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        QCOMPARE(box(w->Text1), QStringLiteral("Tri."));
        QCOMPARE(w->kensu->text(), QStringLiteral("( 1)"));
    }

    // Each row gives the raw file bytes, which open command to use, and the expected box text.
    // Code page 932 CR LF arrives as LF, and supersigned letters become caret notation while the
    // typed "sx" stays as it is.
    void openCommandsDecodeAsTheirItemSays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8Item");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code page 932")
            << test::cp932(u"C^u vi\r\n日本\r\n") << false << QStringLiteral("C^u vi\n日本\n");
        QTest::newRow("byte order mark read as UTF-8 by the plain item")
            << QByteArray("\xEF\xBB\xBF\xC4\x88u vi? \xC5\xAD\xC5\x9Di sxi") << false
            << QStringLiteral("C^u vi? u^s^i sxi");
        // "ĉevalo" opened through the UTF-8 item becomes "c^evalo".
        QTest::newRow("UTF-8 item") << QByteArray("\xC4\x89"
                                                  "evalo")
                                    << true << QStringLiteral("c^evalo");
        // Every other character stays as it is: nothing becomes "_", no neighbour is lost.
        QTest::newRow("UTF-8 item keeps every character")
            << QByteArray("\xE2\x80\x9EJes\xE2\x80\x9C \xE2\x80\x99 \xE2\x80\x94 \xE2\x80\xA6 5\xE2\x82\xAC "
                          "5\xC2\xA5. "
                          "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E Z\xC3\xBCrich fran\xC3\xA7"
                          "e.")
            << true << QStringLiteral("\"Jes\" ’ — … 5€ 5¥. 日本語 Zürich françe.");
    }

    // Writes the row's bytes to a file, queues its path for the file dialog and triggers the
    // matching open command.
    void openCommandsDecodeAsTheirItemSays()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8Item);
        QFETCH(QString, expected);
        test::WindowFixture f;
        Window w(f);
        const QString path = f.path(QStringLiteral("teksto.txt"));
        test::writeBytes(path, bytes);
        f.dialogs.paths.push_back(path);
        (utf8Item ? w->openUtf8Action : w->openAction)->trigger();
        QCOMPARE(box(w->Text1), expected);
        // A decoded file puts its path in the title after the パルビノ95 prefix, not the prefix used
        // at load. With a byte order mark no " [UTF-8]" is added.
        QCOMPARE(w->windowTitle(), QStringLiteral("パルビノ95 Ver. 2.00   (") + path + QStringLiteral(")"));
        // The open dialog is shown once, with the caption パルビノ(入力ファイル名).
        QCOMPARE(f.dialogs.captions, QStringList{QStringLiteral("パルビノ(入力ファイル名)")});
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // The plain item on a UTF-8 file (the usual text file on Linux) reads it as UTF-8 and says so.
    void thePlainItemReadsAUtf8FileAsUtf8()
    {
        test::WindowFixture f;
        Window w(f);
        const QString path = f.path(QStringLiteral("utf8.txt"));
        test::writeBytes(path,
                         QByteArray("\xC4\x88u vi \xC5\x9D"
                                    "atas la blankan katon?"));
        f.dialogs.paths.push_back(path);
        w->openAction->trigger();
        QCOMPARE(box(w->Text1), QStringLiteral("C^u vi s^atas la blankan katon?"));
        // Without a byte order mark, the plain item adds " [UTF-8]" after the path in the title.
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("パルビノ95 Ver. 2.00   (") + path + QStringLiteral(" [UTF-8])"));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // Letters typed with an Esperanto layout or an input method reach the translation and the
    // bilingual file in the program's notation, not as "?".
    void typedLettersAreNotLost()
    {
        test::WindowFixture f;
        Window w(f);
        w->Text1->setFocus();
        // Check2 turns the bilingual file on, so the recorded text can be checked after the run.
        w->Check2->setChecked(true);
        test::typeText(w->Text1, QStringLiteral("Ĉu ŝi vidis la grandan hundon?"));
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        QCOMPARE(box(w->Text1), QStringLiteral("C^u s^i vidis la grandan hundon?"));
        QVERIFY(box(w->Text3).contains(QStringLiteral("犬")));
        // Next after the only sentence ends the run, and by then the file holds the sentence.
        QTest::mouseClick(w->nextB, Qt::LeftButton);
        const QString recorded =
            test::fromCp932Bytes(test::readBytes(f.path(QStringLiteral("espalvino_EJ.txt"))));
        QVERIFY2(recorded.contains(QStringLiteral("C^u s^i vidis")), qPrintable(recorded));
        // "?u" in the file would mean Ĉ was lost on the way into code page 932.
        QVERIFY(!recorded.contains(QStringLiteral("?u")));
    }

    // A long paste arrives whole (the old limit was 25,001 characters).
    void aLongPasteIsNotCut()
    {
        test::WindowFixture f;
        Window w(f);
        QString text;
        // 4000 copies of a 32-character sentence, each with one ŝ. Since ŝ becomes s^, every copy
        // grows by one character, hence text.size() + 4000.
        for (int i = 0; i < 4000; ++i) {
            text += QStringLiteral("La granda hundo ŝatas la katon. ");
        }
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(w->pasteBT, Qt::LeftButton);
        QCOMPARE(box(w->Text1).size(), text.size() + 4000);
        QVERIFY(box(w->Text1).endsWith(QStringLiteral("s^atas la katon. ")));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // The gloss lines up only in a face where a Japanese character is two Latin columns wide;
    // the gloss box and the bilingual viewer have such a face whenever one is installed.
    void theGlossFaceLinesUpItsColumns()
    {
        test::WindowFixture f;
        Window w(f);
        bool isAnyInstalled = false;
        for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
            isAnyInstalled = isAnyInstalled || hasDoubleWidthJapanese(QFont(family));
        }
        // The test skips rather than fails when no installed Japanese face qualifies, since the
        // gloss box cannot get one then.
        if (!isAnyInstalled) {
            QSKIP("no face with double-width Japanese is installed (scripts/test.sh installs one)");
        }
        QVERIFY(hasDoubleWidthJapanese(w->Text2->font()));
    }

    // The check box states written on close are read back by a new window on the same settings
    // file.
    void fileOutputChoiceIsRemembered()
    {
        test::WindowFixture f;
        {
            Window w(f);
            w->Check1->setChecked(false);
            w->Check2->setChecked(true);
            // Closing inside the scope stores the settings before the second window reads them.
            w->close();
        }
        Window again(f);
        QVERIFY(!again->Check1->isChecked());
        QVERIFY(again->Check2->isChecked());
    }

    // A cancelled dialog and an unreadable file both leave the typed text and the untitled title
    // unchanged. The failure gives one message starting with ":".
    void aFileThatCannotBeReadLosesNoText()
    {
        test::WindowFixture f;
        Window w(f);
        type(w->Text1, QStringLiteral("mia teksto"));

        // Cancelled dialog: nothing changes.
        w->openAction->trigger();
        QCOMPARE(box(w->Text1), QStringLiteral("mia teksto"));

        f.dialogs.paths.push_back(f.path(QStringLiteral("mankas.txt")));
        w->openAction->trigger();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].startsWith(QLatin1Char(':')));
        QVERIFY(f.dialogs.messages[0].size() > 1);
        QCOMPARE(box(w->Text1), QStringLiteral("mia teksto"));
        QCOMPARE(w->windowTitle(), QStringLiteral("エス日パルビノ Ver. 2.00   ( 無題 )"));
    }

    // The paste button converts supersigned letters and curly double quotes, puts the caret at the
    // start and sets the title to 無題 without padding.
    void pasteConvertsTheSupersignedLetters()
    {
        test::WindowFixture f;
        Window w(f);
        QGuiApplication::clipboard()->setText(QStringLiteral("Ĉu vi ŝatas “ĝin”?"));
        QTest::mouseClick(w->pasteBT, Qt::LeftButton);
        QCOMPARE(box(w->Text1), QStringLiteral("C^u vi s^atas \"g^in\"?"));
        // The clipboard is the other programs' too: it keeps what was copied.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ĉu vi ŝatas “ĝin”?"));
        QCOMPARE(w->windowTitle(), QStringLiteral("エス日パルビノ Ver. 2.00   (無題)"));
        QCOMPARE(w->Text1->textCursor().position(), 0);

        // The paste key converts as well, and text without those letters leaves the clipboard be.
        QGuiApplication::clipboard()->setText(QStringLiteral(" Jes, ĉar ŭ."));
        w->Text1->moveCursor(QTextCursor::End);
        // Ctrl+V with the cursor at the end appends the converted text after what is already
        // there.
        QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box(w->Text1), QStringLiteral("C^u vi s^atas \"g^in\"? Jes, c^ar u^."));
        QGuiApplication::clipboard()->setText(QStringLiteral("plain"));
        QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("plain"));
    }

    // Return in the box reaches the saved source as "\n". savedDataAction restores that text and
    // makes the run idle.
    void savedDataAndBlankLines()
    {
        test::WindowFixture f;
        Window w(f);
        type(w->Text1, QStringLiteral("Unu."));
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QTest::keyClicks(w->Text1, QStringLiteral("Du."));
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        QCOMPARE(box(w->Text1), QStringLiteral("Unu."));

        w->savedDataAction->trigger();
        QCOMPARE(box(w->Text1), QStringLiteral("Unu.\nDu."));
        QVERIFY(f.engine->run().isIdle());

        // blankLinesAction turns the single line break into a blank line.
        w->blankLinesAction->trigger();
        QCOMPARE(box(w->Text1), QStringLiteral("Unu.\n\nDu."));
        // A second trigger changes nothing, because the break is already doubled.
        w->blankLinesAction->trigger();
        QCOMPARE(box(w->Text1), QStringLiteral("Unu.\n\nDu."));
    }

    // Batch mode and the window size are stored on close and restored by the next window.
    void modeAndPlaceAreRemembered()
    {
        test::WindowFixture f;
        {
            Window w(f);
            QTest::mouseClick(w->ikkatsuM, Qt::LeftButton);
            w->resize(700, 500);
            w->close();
        }
        Window again(f);
        QVERIFY(again->ikkatsuM->isChecked());
        QCOMPARE(again->size(), QSize(700, 500));
    }

    // Opening a bilingual file that was never written gives the path followed by が開けません, and no
    // viewer opens.
    void aMissingBilingualFileGetsAMessage()
    {
        test::WindowFixture f;
        Window w(f);
        w->bilingualAction->trigger();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].startsWith(f.path(QStringLiteral("espalvino_EJ.txt")) +
                                                 QStringLiteral("が開けません")));
        QVERIFY(w->viewer() == nullptr);
    }

    // While a conversion runs, Translate and registration are disabled and a Translate click
    // starts no run. Both are enabled again once the conversion ends.
    void noLookupWhileAConversionRuns()
    {
        test::WindowFixture f;
        Window w(f);
        QVERIFY(w->registrationAction->isEnabled());
        w->conversionAction->trigger();
        dicconvF* conversion = w->conversionWindow();
        QVERIFY(conversion != nullptr && conversion->isVisible());

        // Seen from inside the conversion, at its first pause for events.
        bool translateEnabled = true;
        bool registrationEnabled = true;
        // Runs at the conversion's first pause for events, after dic2text has been clicked.
        QTimer::singleShot(0, w.w.get(), [&] {
            translateEnabled = w->jikko->isEnabled();
            registrationEnabled = w->registrationAction->isEnabled();
            type(w->Text1, QStringLiteral("Hundo."));
            QTest::mouseClick(w->jikko, Qt::LeftButton);
        });
        QTest::mouseClick(conversion->dic2text, Qt::LeftButton);
        QVERIFY(!translateEnabled);
        QVERIFY(!registrationEnabled);
        QVERIFY(f.engine->run().isIdle());
        QVERIFY(w->jikko->isEnabled());
        QVERIFY(w->registrationAction->isEnabled());
    }
};

}  // namespace esp

// QTEST_MAIN builds the application object that widgets and the clipboard need, then runs each
// private slot as a test.
QTEST_MAIN(esp::MainWindowTest)
#include "main_window_test.moc"
