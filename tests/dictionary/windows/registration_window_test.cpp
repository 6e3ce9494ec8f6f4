// The registration window driven as a user drives it: a headword typed and looked up, readings
// edited, "更新", "戻る", the word-class list and the unknown words.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "app/windows/main_window.h"
#include "app/windows/source_box.h"
#include "dictionary/windows/registration_window.h"
#include "tests/support/window_fixture.h"

namespace esp {

// Each test drives the registration window through widget clicks and typed keys, then checks the
// results through the fixture's recorded dialogs, the history file, or stored(), which reads the
// saved readings back in a new window.
class RegistrationWindowTest : public QObject {
    Q_OBJECT

    struct Open {
        // Same setup as in the conversion test, but it also activates the window. The null check
        // lets a test assert on a missing window itself instead of failing here.
        explicit Open(test::WindowFixture& f)
            : main(std::make_unique<honyaku>(
                  *f.engine, f.reporter, honyaku::Options{false, QString(), f.path(QStringLiteral("s.ini"))}))
        {
            main->show();
            main->registrationAction->trigger();
            window = main->registrationWindow();
            if (window != nullptr) {
                window->activateWindow();
                // hasFocus() is true only in the active window, so the focus checks in the tests
                // need this wait.
                QVERIFY(QTest::qWaitForWindowActive(window));
            }
        }
        std::unique_ptr<honyaku> main;
        updateD* window = nullptr;
    };

    // selectAll lets the typed headword replace what the box held, and Return starts the lookup.
    static void lookUp(updateD* w, const QString& headword)
    {
        w->Text1->setFocus();
        w->Text1->selectAll();
        test::typeText(w->Text1, headword);
        QTest::keyClick(w->Text1, Qt::Key_Return);
    }

    // Select-all and Delete empty the box first; with an empty string the readings box is simply
    // left empty.
    static void replaceReadings(updateD* w, const QString& readings)
    {
        w->Text2->setFocus();
        w->Text2->selectAll();
        QTest::keyClick(w->Text2, Qt::Key_Delete);
        test::typeText(w->Text2, readings);
    }

    static QString history(test::WindowFixture& f)
    {
        // The history file is CP932, like the dictionary's text form.
        return test::fromCp932Bytes(test::readBytes(f.path(QStringLiteral("espalvino.his"))));
    }

    // The readings the file holds now, seen through a fresh window.
    static QString stored(test::WindowFixture& f, const QString& headword)
    {
        // A fresh Open means a new main window, so the readings come from what was saved, not from
        // the last window's memory.
        Open o(f);
        lookUp(o.window, headword);
        const QString readings = o.window->Text2->toPlainText();
        QTest::mouseClick(o.window->backButton, Qt::LeftButton);
        return readings;
    }

private slots:
    void opensModalOnAReleasedDictionary()
    {
        test::WindowFixture f;
        Open o(f);
        QVERIFY(o.window != nullptr);
        QVERIFY(o.window->isVisible());
        QVERIFY(o.window->isModal());
        // Twenty-three word classes are listed; item 11 is checked by its text.
        QCOMPARE(o.window->List1->count(), 23);
        QCOMPARE(o.window->List1->item(11)->text(), QStringLiteral("S30 動詞(さ変)"));
        // Before any lookup or update, OK is disabled and both "previous" and "unknown" are
        // hidden.
        QVERIFY(!o.window->okButton->isEnabled());
        QVERIFY(!o.window->previousButton->isVisible());
        QVERIFY(!o.window->unknownButton->isVisible());

        QTest::mouseClick(o.window->backButton, Qt::LeftButton);
        // QTRY_VERIFY keeps handling events until the window is gone, since closing may not take
        // effect during the click itself.
        QTRY_VERIFY(o.main->registrationWindow() == nullptr);
        QVERIFY(f.engine->dictionary().isOpen(0));
    }

    void addsChangesAndDeletesAHeadword()
    {
        test::WindowFixture f;
        {
            Open o(f);
            updateD* w = o.window;
            lookUp(w, QStringLiteral("muso"));
            // A headword not in the dictionary shows empty readings and moves focus to the
            // readings box.
            QCOMPARE(w->Text2->toPlainText(), QString());
            QVERIFY(w->Text2->hasFocus());
            test::typeText(w->Text2, QStringLiteral("鼠10"));
            QTest::mouseClick(w->updateButton, Qt::LeftButton);
            // A successful update clears the headword box and reveals the "previous" button.
            QCOMPARE(w->Text1->text(), QString());
            QVERIFY(w->previousButton->isVisible());

            lookUp(w, QStringLiteral("hundo"));
            QCOMPARE(w->Text2->toPlainText(), QStringLiteral("犬10"));
            replaceReadings(w, QStringLiteral("子犬10"));
            QTest::mouseClick(w->updateButton, Qt::LeftButton);

            lookUp(w, QStringLiteral("kato"));
            QCOMPARE(w->Text2->toPlainText(), QStringLiteral("猫10"));
            // Updating with empty readings deletes the headword, which stored() then shows as
            // empty and the history records as DEL.
            replaceReadings(w, QString());
            QTest::mouseClick(w->updateButton, Qt::LeftButton);
            QTest::mouseClick(w->backButton, Qt::LeftButton);
        }
        QCOMPARE(stored(f, QStringLiteral("muso")), QStringLiteral("鼠10"));
        QCOMPARE(stored(f, QStringLiteral("hundo")), QStringLiteral("子犬10"));
        QCOMPARE(stored(f, QStringLiteral("kato")), QString());

        // A change writes two lines, OLD then NEW, so four edits give four lines. endsWith is used
        // because each line has a prefix before the tag.
        const QStringList lines = history(f).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines[0].endsWith(QStringLiteral("(ADD)muso//鼠10")), qPrintable(lines[0]));
        QVERIFY2(lines[1].endsWith(QStringLiteral("(OLD)hundo//犬10")), qPrintable(lines[1]));
        QVERIFY2(lines[2].endsWith(QStringLiteral("(NEW)hundo//子犬10")), qPrintable(lines[2]));
        QVERIFY2(lines[3].endsWith(QStringLiteral("(DEL)kato//猫10")), qPrintable(lines[3]));
    }

    void backAsksBeforeDroppingAnEdit()
    {
        test::WindowFixture f;
        {
            Open o(f);
            lookUp(o.window, QStringLiteral("domo"));
            replaceReadings(o.window, QStringLiteral("家10\n住宅10"));
            // The fixture answers the next question with this queued value, so it must be pushed
            // before the click that asks.
            f.dialogs.answers.push_back(true);
            QTest::mouseClick(o.window->backButton, Qt::LeftButton);
            QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral("更新しますか")});
        }
        // The answer true saved the two-line readings, which are joined with "\n".
        QCOMPARE(stored(f, QStringLiteral("domo")), QStringLiteral("家10\n住宅10"));
        {
            Open o(f);
            lookUp(o.window, QStringLiteral("domo"));
            replaceReadings(o.window, QStringLiteral("ignorita10"));
            // Answering false drops the edit, so the earlier readings remain.
            f.dialogs.answers.push_back(false);
            QTest::mouseClick(o.window->backButton, Qt::LeftButton);
        }
        QCOMPARE(stored(f, QStringLiteral("domo")), QStringLiteral("家10\n住宅10"));
    }

    void invalidHeadwordAndClassList()
    {
        test::WindowFixture f;
        Open o(f);
        lookUp(o.window, QStringLiteral("日本"));
        // A headword in Japanese script is refused with a single message.
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("見出し語が正しくありません")});

        // A k-verb typed in its dictionary form reads as its stem and the class code.
        lookUp(o.window, QStringLiteral("iri"));
        test::typeText(o.window->Text2, QStringLiteral("行く"));
        // The row is made current and then its centre is clicked, so the window's click handling
        // runs, not just a change of selection.
        o.window->List1->setCurrentRow(12);
        QTest::mouseClick(o.window->List1->viewport(),
                          Qt::LeftButton,
                          {},
                          o.window->List1->visualItemRect(o.window->List1->item(12)).center());
        // The readings box now holds "行k30" in place of the typed "行く".
        QCOMPARE(o.window->Text2->toPlainText(), QStringLiteral("行k30"));
        QTest::mouseClick(o.window->cancelButton, Qt::LeftButton);
        // Cancel empties the readings and returns focus to the headword box.
        QCOMPARE(o.window->Text2->toPlainText(), QString());
        QVERIFY(o.window->Text1->hasFocus());
    }

    // A reading the program could never use is refused with the expected form, and the boxes keep
    // what was typed; a written update says so.
    void aReadingWithoutClassIsRefusedAndKept()
    {
        test::WindowFixture f;
        Open o(f);
        updateD* w = o.window;
        lookUp(w, QStringLiteral("jus"));
        for (const QString& reading : {QStringLiteral("abc"),
                                       QStringLiteral("ちょうど"),
                                       QStringLiteral("ちょうど44"),
                                       QStringLiteral("来る30")}) {
            // Cleared each time, so the count of one applies to this attempt only.
            f.dialogs.messages.clear();
            replaceReadings(w, reading);
            QTest::mouseClick(w->updateButton, Qt::LeftButton);
            QCOMPARE(f.dialogs.messages.size(), 1);
            // Every refusal message includes the example form "ちょうど60".
            QVERIFY2(f.dialogs.messages[0].contains(QStringLiteral("ちょうど60")),
                     qPrintable(f.dialogs.messages[0]));
            QCOMPARE(w->Text1->text(), QStringLiteral("jus"));
            QCOMPARE(w->Text2->toPlainText(), reading);
            // A refused update leaves the status label empty; only a written update fills it.
            QCOMPARE(w->statusLabel->text(), QString());
        }
        replaceReadings(w, QStringLiteral("ちょうど60"));
        QTest::mouseClick(w->updateButton, Qt::LeftButton);
        QCOMPARE(w->statusLabel->text(), QStringLiteral("更新しました: jus"));
        QTest::mouseClick(w->backButton, Qt::LeftButton);
        QCOMPARE(stored(f, QStringLiteral("jus")), QStringLiteral("ちょうど60"));
    }

    // ĵus, jxus and j^us are one headword, stored in the program's notation.
    void headwordsInEveryNotation()
    {
        test::WindowFixture f;
        {
            Open o(f);
            lookUp(o.window, QStringLiteral("ĵus"));
            // The lookup rewrites "ĵus" in the box as "j^us".
            QCOMPARE(o.window->Text1->text(), QStringLiteral("j^us"));
            test::typeText(o.window->Text2, QStringLiteral("ちょうど60"));
            QTest::mouseClick(o.window->updateButton, Qt::LeftButton);
            QTest::mouseClick(o.window->backButton, Qt::LeftButton);
            QVERIFY(f.dialogs.messages.isEmpty());
        }
        // Reading back under both other spellings finds the one saved entry.
        QCOMPARE(stored(f, QStringLiteral("jxus")), QStringLiteral("ちょうど60"));
        QCOMPARE(stored(f, QStringLiteral("j^us")), QStringLiteral("ちょうど60"));
    }

    // "未知語" offers the word as the sentence wrote it, not what the unknown-word reading made of it.
    void unknownWordsAsTheSentenceWroteThem()
    {
        test::WindowFixture f;
        auto main = std::make_unique<honyaku>(
            *f.engine, f.reporter, honyaku::Options{false, QString(), f.path(QStringLiteral("s.ini"))});
        main->show();
        // The sentence starts with a capital "Ĵ"; the unknown-word button still offers lowercase
        // "j^us".
        main->Text1->setPlainText(QStringLiteral("Ĵus la hundo venis."));
        QTest::mouseClick(main->jikko, Qt::LeftButton);
        main->registrationAction->trigger();
        updateD* w = main->registrationWindow();
        QVERIFY(w != nullptr);
        QTest::mouseClick(w->unknownButton, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QStringLiteral("j^us"));
        QTest::mouseClick(w->backButton, Qt::LeftButton);
    }

    void unknownWordsOfTheSentenceThenOfTheWholeRun()
    {
        test::WindowFixture f;
        auto main = std::make_unique<honyaku>(
            *f.engine, f.reporter, honyaku::Options{false, QString(), f.path(QStringLiteral("s.ini"))});
        main->show();
        // "verda" is unknown in both sentences, "blua", "kaj" and "ruga" only in the last one;
        // the translation runs "kaj ruga verda" together, the list keeps them apart.
        main->Text1->setPlainText(QStringLiteral("La verda hundo. La blua kato kaj ruga verda domo."));
        QTest::mouseClick(main->jikko, Qt::LeftButton);
        // Translates the first sentence, moves to the next and translates it, so the run holds two
        // sentences.
        QTest::mouseClick(main->nextB, Qt::LeftButton);
        QTest::mouseClick(main->jikko, Qt::LeftButton);

        main->registrationAction->trigger();
        updateD* w = main->registrationWindow();
        QVERIFY(w != nullptr);
        QVERIFY(w->unknownButton->isVisible() && w->unknownButton->isEnabled());
        // The last sentence's words by default, each looked up as it is taken.
        QStringList taken;
        // Clicks until the button is disabled; clicks that leave the headword box empty are not
        // counted.
        while (w->unknownButton->isEnabled()) {
            QTest::mouseClick(w->unknownButton, Qt::LeftButton);
            if (!w->Text1->text().isEmpty()) {
                taken.append(w->Text1->text());
            }
        }
        // Sorted because the test checks which words are offered, not their order.
        taken.sort();
        QCOMPARE(taken,
                 (QStringList{QStringLiteral("blua"),
                              QStringLiteral("kaj"),
                              QStringLiteral("ruga"),
                              QStringLiteral("verda")}));

        // The whole run's words, the most frequent first.
        QTest::mouseClick(w->wholeRunBox, Qt::LeftButton);
        QVERIFY(w->unknownButton->isEnabled());
        QTest::mouseClick(w->unknownButton, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QStringLiteral("verda"));
        QTest::mouseClick(w->backButton, Qt::LeftButton);
    }

    void aMissingDictionaryClosesTheWindow()
    {
        test::WindowFixture f;
        // The dictionary file is removed before the main window is built.
        QFile::remove(f.path(QStringLiteral("espalvino.dic")));
        auto main = std::make_unique<honyaku>(
            *f.engine, f.reporter, honyaku::Options{false, QString(), f.path(QStringLiteral("s.ini"))});
        main->show();
        f.dialogs.messages.clear();
        main->registrationAction->trigger();
        QVERIFY(!f.dialogs.messages.isEmpty());
        // The message ends with "がありません", and the window does not stay open.
        QVERIFY(f.dialogs.messages.last().endsWith(QStringLiteral("がありません")));
        QTRY_VERIFY(main->registrationWindow() == nullptr);
    }
};

}  // namespace esp

// QTEST_MAIN creates the application and runs every private slot of this test class.
QTEST_MAIN(esp::RegistrationWindowTest)
#include "registration_window_test.moc"
