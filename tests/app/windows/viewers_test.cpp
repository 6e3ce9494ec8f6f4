// The bilingual viewer, the help window and the development list, opened from the main window.
#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "app/windows/bilingual_viewer.h"
#include "app/windows/help_window.h"
#include "app/windows/main_window.h"
#include "app/windows/source_box.h"
#include "tests/support/window_fixture.h"

namespace esp {

// Each test builds a WindowFixture, opens the main window through window(), drives it with clicks
// or actions, and then checks the child window and what the fixture recorded: dialog messages,
// files opened and the engine's run state.
class ViewersTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<honyaku> window(test::WindowFixture& f, bool development = false)
    {
        // The options pass the development flag, an empty string and a settings file inside the
        // fixture directory.
        auto w = std::make_unique<honyaku>(
            *f.engine,
            f.reporter,
            honyaku::Options{development, QString(), f.path(QStringLiteral("settings.ini"))});
        // The window is shown because isVisible on a child widget is true only when all its
        // ancestors are visible too.
        w->show();
        return w;
    }

    // A record as the bilingual file holds it with only "訳文" ticked.
    static std::u16string record(int n, std::u16string_view sentence, std::u16string_view translation)
    {
        // For example, record(2, u"Du.", u"二。") gives "（2）\r\nDu.\r\n\r\n二。\r\n\r\n": a numbered
        // header, the sentence, a blank line, the translation and another blank line.
        return u"（" + std::u16string(QString::number(n).toStdU16String()) + u"）\r\n" +
               std::u16string(sentence) + u"\r\n\r\n" + std::u16string(translation) + u"\r\n\r\n";
    }

private slots:
    // Back closes the modal help window, and QTRY_VERIFY keeps processing events until the main
    // window's helpWindow() returns null.
    void helpShowsTheHelpTextUntilBack()
    {
        test::WindowFixture f;
        auto w = window(f);
        w->helpAction->trigger();
        helpF* help = w->helpWindow();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        QVERIFY(help->isModal());
        QCOMPARE(help->windowTitle(), QStringLiteral("エス日パルビノ　ヘルプ"));
        QCOMPARE(help->Text1->toPlainText(), QStringLiteral("ヘルプの一行目\n二行目\n"));
        QVERIFY(help->Text1->isReadOnly());
        QTest::mouseClick(help->backButton, Qt::LeftButton);
        QTRY_VERIFY(w->helpWindow() == nullptr);
    }

    // Without the help file no help window opens; instead one message appears, beginning with the
    // file's path.
    void aMissingHelpFileGetsAMessage()
    {
        test::WindowFixture f;
        QFile::remove(f.path(QStringLiteral("espalvino-help.txt")));
        auto w = window(f);
        w->helpAction->trigger();
        QVERIFY(w->helpWindow() == nullptr);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].startsWith(f.path(QStringLiteral("espalvino-help.txt")) +
                                                 QStringLiteral("が開けません")));
    }

    // The first line of the file is its source path, which shows up in the title; four records of
    // 30000-character sentences are too long for one page, so the first page starts at record 1
    // without record 4, and continue shows record 4 on the last page, where the button hides.
    void viewerShowsTheFileAPageAtATime()
    {
        test::WindowFixture f;
        std::u16string file = u"/home/ana/teksto.txt\r\n";
        const std::u16string longSentence(30000, u'a');
        for (int n = 1; n <= 4; ++n) {
            file += record(n, longSentence, u"訳文");
        }
        // The file is stored in code page 932, and the viewer shows its CRLF line ends as "\n".
        test::writeBytes(f.path(QStringLiteral("espalvino_EJ.txt")), test::cp932(file));
        auto w = window(f);
        // The sentence index is set before the viewer opens, and after back it must be 0 again.
        f.engine->run().sentenceIndex = 3;

        w->bilingualAction->trigger();
        taiyakuF* viewer = w->viewer();
        QVERIFY(viewer != nullptr && viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("エス日パルビノ　原文データ:/home/ana/teksto.txt"));
        QVERIFY(viewer->Text1->toPlainText().startsWith(QStringLiteral("（1）\n")));
        QVERIFY(!viewer->Text1->toPlainText().contains(QStringLiteral("（4）")));
        QVERIFY(viewer->continueButton->isVisible());

        QTest::mouseClick(viewer->continueButton, Qt::LeftButton);
        QVERIFY(viewer->Text1->toPlainText().startsWith(QStringLiteral("（4）\n")));
        QVERIFY(!viewer->continueButton->isVisible());

        QTest::mouseClick(viewer->backButton, Qt::LeftButton);
        QTRY_VERIFY(w->viewer() == nullptr);
        QCOMPARE(f.engine->run().sentenceIndex, 0);
    }

    // In development mode, after a translation these clicks open DumpFL.txt and then DumpFL2.txt,
    // and the first holds the trace markers.
    void dumpButtonsOpenTheTraceFilesOfATranslation()
    {
        test::WindowFixture f;
        auto w = window(f, true);
        QTest::mouseClick(w->Check2, Qt::LeftButton);
        w->Text1->setPlainText(QStringLiteral("La hundo."));
        QTest::mouseClick(w->jikko, Qt::LeftButton);
        QTest::mouseClick(w->editor, Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(f.dialogs.opened,
                 (QStringList{f.path(QStringLiteral("DumpFL.txt")), f.path(QStringLiteral("DumpFL2.txt"))}));
        const QString trace = test::fromCp932Bytes(test::readBytes(f.path(QStringLiteral("DumpFL.txt"))));
        QVERIFY(trace.contains(QStringLiteral("ESPDICHiku 0")));
        QVERIFY(trace.contains(QStringLiteral("最終結果")));
    }

    // The title line is skipped; each record becomes "sentence TAB translation CRLF" in
    // DumpFL.txt, the file is opened once, and the bilingual state ends at -1.
    void extractionListsSentenceAndTranslation()
    {
        test::WindowFixture f;
        const std::u16string file = u"titolo\r\n" + record(1, u"Unu.", u"一。") + record(2, u"Du.", u"二。");
        test::writeBytes(f.path(QStringLiteral("espalvino_EJ.txt")), test::cp932(file));
        auto w = window(f, true);
        // The button is checked only in a development window.
        QVERIFY(w->spacegyo->isVisible());
        QTest::mouseClick(w->spacegyo, Qt::LeftButton);
        QCOMPARE(test::fromCp932Bytes(test::readBytes(f.path(QStringLiteral("DumpFL.txt")))),
                 QStringLiteral("Unu.\t一。\r\nDu.\t二。\r\n"));
        QCOMPARE(f.dialogs.opened, QStringList{f.path(QStringLiteral("DumpFL.txt"))});
        QCOMPARE(f.engine->run().bilingualState, -1);
    }
};

}  // namespace esp

QTEST_MAIN(esp::ViewersTest)
#include "viewers_test.moc"
