// espalvino-screenshot OUT.png TEXT: starts the main window on the program directory's data,
// opens TEXT with the open command, presses "翻訳" and saves what the screen shows of the window.
// The README's picture is made with it under a virtual X server (scripts/screenshot.sh).
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/engine.h"
#include "app/paths.h"
#include "app/windows/dialogs.h"
#include "app/windows/main_window.h"
#include "app/windows/startup.h"
#include "app/windows/window_reporter.h"

namespace {

// The open dialog answers with the text to show; messages go to stderr instead of waiting.
class AnsweringDialogs : public esp::StandardDialogs {
public:
    explicit AnsweringDialogs(QString path) : path_(std::move(path)) {}
    void message(QWidget*, const QString& text, const QString&) override
    {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    }
    bool question(QWidget*, const QString&, const QString&) override { return false; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return path_; }

private:
    QString path_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: espalvino-screenshot OUT.png TEXT\n");
        return 2;
    }
    esp::useJapaneseFallbackFont();
    const QString out = QString::fromLocal8Bit(argv[1]);
    AnsweringDialogs dialogs(QString::fromLocal8Bit(argv[2]));
    esp::WindowReporter reporter(dialogs);
    const QString programDir = QFile::decodeName(QByteArray::fromStdString(esp::programDirectory().string()));
    esp::Engine engine(reporter, esp::Paths::inDirectory(esp::programDirectory()));
    QTemporaryDir settings;
    esp::honyaku window(engine,
                        reporter,
                        esp::honyaku::Options{false, programDir, settings.filePath(QStringLiteral("s.ini"))});
    window.resize(900, 640);
    window.move(0, 0);
    window.show();

    // The picture is taken once the translation shows, however slow the machine; a translation
    // that never shows within ten seconds is a failure, not a picture of empty boxes.
    int status = 1;
    int waited = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        waited += 100;
        if (window.Text3->toPlainText().isEmpty()) {
            if (waited >= 10000) {
                std::fprintf(stderr, "espalvino-screenshot: no translation after ten seconds\n");
                QApplication::quit();
            }
            return;
        }
        poll.stop();
        // One more moment for the boxes to repaint.
        QTimer::singleShot(300, &window, [&] {
            const QRect frame = window.frameGeometry();
            const QPixmap shot =
                window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
            status = shot.save(out) ? 0 : 1;
            QApplication::quit();
        });
    });
    QTimer::singleShot(800, &window, [&] {
        window.openAction->trigger();
        window.jikko->click();
        poll.start(100);
    });
    QApplication::exec();
    return status;
}
