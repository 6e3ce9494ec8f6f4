// espalvino: the desktop program. Refuses a second running copy, shows the splash for a second,
// then the main window on an engine whose data files lie in the program's directory.
#include <QApplication>
#include <QFile>
#include <memory>

#include "app/engine.h"
#include "app/paths.h"
#include "app/windows/dialogs.h"
#include "app/windows/instance_lock.h"
#include "app/windows/main_window.h"
#include "app/windows/splash_window.h"
#include "app/windows/startup.h"
#include "app/windows/window_reporter.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("espalvino"));
    QApplication::setOrganizationName(QStringLiteral("espalvino"));
    esp::useJapaneseFallbackFont();

    esp::StandardDialogs dialogs;
    const QString programDir = QFile::decodeName(QByteArray::fromStdString(esp::programDirectory().string()));

    esp::InstanceLock lock(esp::instanceLockPath(programDir));
    if (!lock.tryLock() && lock.error().isEmpty()) {
        dialogs.message(nullptr, QStringLiteral("実行中"), QString());
        return 1;
    }

    const esp::StartupPlace place = esp::chooseDataDirectory(programDir);
    esp::WindowReporter reporter(dialogs);
    esp::Engine engine(reporter, esp::Paths::inDirectory(QFile::encodeName(place.appDir).toStdString()));

    std::unique_ptr<esp::honyaku> mainWindow;
    auto* splash = new esp::splashF([&] {
        mainWindow = std::make_unique<esp::honyaku>(
            engine, reporter, esp::honyaku::Options{place.developmentMode, programDir, QString()});
        mainWindow->show();
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return QApplication::exec();
}
