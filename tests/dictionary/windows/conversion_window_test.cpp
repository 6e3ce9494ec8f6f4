// The conversion window: both directions through its buttons, and "戻る" while it reads or
// writes.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/windows/main_window.h"
#include "dictionary/windows/conversion_window.h"
#include "tests/support/window_fixture.h"

namespace esp {

// Each test builds its own WindowFixture, opens the conversion window through the main window, and
// compares the fixture's "espalvino.dic" bytes before and after, so a pass means the file was left
// byte for byte as it was.
class ConversionWindowTest : public QObject {
    Q_OBJECT

    struct Open {
        // Builds a main window whose settings file is the fixture's "s.ini", shows it and triggers
        // conversionAction, then keeps the window the main window reports; the main window is
        // destroyed when the Open goes out of scope.
        explicit Open(test::WindowFixture& f)
            : main(std::make_unique<honyaku>(
                  *f.engine, f.reporter, honyaku::Options{false, QString(), f.path(QStringLiteral("s.ini"))}))
        {
            main->show();
            main->conversionAction->trigger();
            window = main->conversionWindow();
        }
        std::unique_ptr<honyaku> main;
        // Not owned here; it stays null until the constructor body assigns it.
        dicconvF* window = nullptr;
    };

    // "戻る" pressed at the first pause for events whose label shows `label`.
    static void pressBackWhenShowing(dicconvF* w, const QString& label)
    {
        // Parented to the window, so the timer goes away with it.
        auto* timer = new QTimer(w);
        // A zero interval fires once the pending events have been handled, so the check runs only
        // when the conversion lets the event loop turn.
        timer->setInterval(0);
        connect(timer, &QTimer::timeout, w, [w, timer, label] {
            if (w->Label2->text() == label) {
                // Stopped before the click, so "戻る" is pressed once even if the label keeps the
                // same text.
                timer->stop();
                QTest::mouseClick(w->Command2, Qt::LeftButton);
            }
        });
        timer->start();
    }

private slots:
    void roundTripKeepsEveryReading()
    {
        // Four entries, two of them for "hundo", so the test also checks that a headword with
        // several readings keeps them all.
        test::WindowFixture f({u"hundo\t犬10", u"hundo\t狗10", u"kato\t猫10", u"Zamenhof\t人名19"});
        Open o(f);
        QCOMPARE(o.window->windowTitle(), QStringLiteral("(エス日)パルビノ 辞書変換"));
        // Removing any earlier text file means the contents checked below can only come from this
        // export.
        QFile::remove(f.path(QStringLiteral("espalvino.text")));

        QTest::mouseClick(o.window->dic2text, Qt::LeftButton);
        // One message with the count of four entries, and one dialog title, which is the written
        // file's path.
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral(" 4件")});
        QCOMPARE(f.dialogs.titles, QStringList{f.path(QStringLiteral("espalvino.text"))});
        QVERIFY(o.window->isVisible());
        const QByteArray text = test::readBytes(f.path(QStringLiteral("espalvino.text")));
        // The text is CP932 with CRLF line endings, and the capitalised "Zamenhof" comes before
        // the lowercase headwords.
        QCOMPARE(test::fromCp932Bytes(text),
                 QStringLiteral("Zamenhof\t人名19\r\nhundo\t犬10\r\nhundo\t狗10\r\nkato\t猫10\r\n"));

        const QByteArray before = test::readBytes(f.path(QStringLiteral("espalvino.dic")));
        // Reading the same text back must give the identical dictionary file and close the window.
        QTest::mouseClick(o.window->Command1, Qt::LeftButton);
        QCOMPARE(f.dialogs.messages.last(), QStringLiteral("件数= 4"));
        QVERIFY(!o.window->isVisible());
        QCOMPARE(test::readBytes(f.path(QStringLiteral("espalvino.dic"))), before);
        // Afterwards the dictionary is open again and the main window's jikko button is usable.
        QVERIFY(f.engine->dictionary().isOpen(0));
        QVERIFY(o.main->jikko->isEnabled());
    }

    void cancelLeavesTheDictionaryAsItWas_data()
    {
        QTest::addColumn<QString>("label");
        // Each row runs the cancel test once, pressing "戻る" when the window shows that label.
        QTest::newRow("while reading") << QStringLiteral("読み込み中．．．");
        QTest::newRow("while writing") << QStringLiteral("書き込み中．．．");
    }

    void cancelLeavesTheDictionaryAsItWas()
    {
        QFETCH(QString, label);
        test::WindowFixture f;
        Open o(f);
        const QByteArray before = test::readBytes(f.path(QStringLiteral("espalvino.dic")));
        // A text form that would change the dictionary if it got through.
        test::writeBytes(f.path(QStringLiteral("espalvino.text")), test::cp932(u"nova\t新しい50\r\n"));

        // Set up before the click, because the click runs the whole conversion and the timer can
        // only act while it pauses for events.
        pressBackWhenShowing(o.window, label);
        QTest::mouseClick(o.window->Command1, Qt::LeftButton);
        QVERIFY(!o.window->isVisible());
        QVERIFY(!o.window->isRunning());
        QCOMPARE(test::readBytes(f.path(QStringLiteral("espalvino.dic"))), before);
        // A cancelled run reports no count and no error.
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(f.engine->dictionary().isOpen(0));
    }

    void aBrokenTextFormLeavesTheDictionary()
    {
        test::WindowFixture f;
        Open o(f);
        const QByteArray before = test::readBytes(f.path(QStringLiteral("espalvino.dic")));
        // The second line has no tab, while the first line is valid.
        test::writeBytes(f.path(QStringLiteral("espalvino.text")),
                         test::cp932(u"bona\t良い50\r\nsenapartigilo\r\n"));
        QTest::mouseClick(o.window->Command1, Qt::LeftButton);
        QCOMPARE(f.dialogs.messages.size(), 1);
        // The message counts lines from one, and QVERIFY2 prints the actual message if the prefix
        // differs.
        QVERIFY2(f.dialogs.messages[0].startsWith(QStringLiteral("区切りコードなし 2件目 ")),
                 qPrintable(f.dialogs.messages[0]));
        // The valid first line is not written either; the file stays unchanged.
        QCOMPARE(test::readBytes(f.path(QStringLiteral("espalvino.dic"))), before);
        QVERIFY(f.engine->dictionary().isOpen(0));
    }
};

}  // namespace esp

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(esp::ConversionWindowTest)
#include "conversion_window_test.moc"
