// What the window tests share: message boxes and file dialogs that answer from a script, and a
// program directory with a small dictionary and a help file, with an engine on it.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/windows/dialogs.h"
#include "app/windows/window_reporter.h"
#include "dictionary/conversion.h"
#include "table/cp932.h"
#include "tests/support/recording_reporter.h"

namespace esp::test {

class ScriptedDialogs : public Dialogs {
public:
    void message(QWidget*, const QString& text, const QString& title) override
    {
        messages.append(text);
        titles.append(title);
    }
    bool question(QWidget*, const QString& text, const QString&) override
    {
        questions.append(text);
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString openFileName(QWidget*, const QString& caption, const QString&) override
    {
        captions.append(caption);
        return nextPath();
    }
    QString saveFileName(QWidget*, const QString& caption, const QString&) override
    {
        captions.append(caption);
        return nextPath();
    }

    void openDocument(const QString& path) override { opened.append(path); }

    QStringList messages;
    QStringList opened;
    QStringList titles;
    QStringList questions;
    QStringList captions;
    std::deque<bool> answers;   // Yes/No for the next questions; No when none is left
    std::deque<QString> paths;  // the file dialogs' next answers; cancelled when none is left

private:
    QString nextPath()
    {
        if (paths.empty()) {
            return {};
        }
        QString path = paths.front();
        paths.pop_front();
        return path;
    }
};

inline std::filesystem::path toStdPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline QByteArray cp932(std::u16string_view text)
{
    return QByteArray::fromStdString(toCp932(text));
}

inline QString fromCp932Bytes(const QByteArray& bytes)
{
    return toQString(fromCp932(bytes.toStdString()));
}

// Typing as the keyboard (or an input method, for Japanese) sends it; "\n" is the Enter key.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (c.unicode() < 0x7F) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// A program directory of its own: the dictionary built from the given text-form lines by the
// program's own conversion, and a help text.
class WindowFixture {
public:
    explicit WindowFixture(const std::vector<std::u16string>& dictionaryLines = kDefaultLines)
    {
        QDir().mkpath(dir.path());
        std::u16string text;
        for (const std::u16string& line : dictionaryLines) {
            text += line + u"\r\n";
        }
        writeBytes(path("espalvino.text"), cp932(text));
        {
            RecordingReporter quiet;
            Dictionary dictionary(quiet, trace);
            DictionaryConversion conversion(quiet, dictionary);
            conversion.text2dic(toStdPath(path("espalvino.text")), toStdPath(path("espalvino.dic")));
        }
        writeBytes(path("espalvino-help.txt"), cp932(u"ヘルプの一行目\r\n二行目\r\n"));
        engine = std::make_unique<Engine>(reporter, Paths::inDirectory(toStdPath(dir.path())));
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    static inline const std::vector<std::u16string> kDefaultLines{
        u"hundo\t犬10",
        u"kato\t猫10",
        u"domo\t家10",
        u"granda\t大きい50",
        u"la\tその80",
    };

    QTemporaryDir dir;
    Trace trace;
    ScriptedDialogs dialogs;
    WindowReporter reporter{dialogs};
    std::unique_ptr<Engine> engine;
};

}  // namespace esp::test
