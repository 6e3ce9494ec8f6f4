// espalvino: the desktop program. Refuses a second running copy, shows the splash for a second,
// then the main window on an engine whose user data lie in the user's data directory.
#include <QApplication>
#include <QFile>
#include <memory>

#include "app/engine.h"
#include "app/paths.h"
#include "app/user_data.h"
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
    const std::filesystem::path dataDir = QFile::encodeName(place.appDir).toStdString();
    esp::Paths paths = esp::Paths::inDirectory(dataDir);
    // The user's dictionary, history and bilingual file live in the user's data directory, where
    // a rebuild or an update of the program cannot reach them; development mode keeps its own.
    std::u16string carriedOver;
    if (!place.developmentMode) {
        if (const std::optional<std::filesystem::path> userDir = esp::userDataDirectory()) {
            if (const std::optional<esp::UserDataReport> report =
                    esp::prepareUserData(paths.dictionary, *userDir, reporter)) {
                paths = esp::userPaths(dataDir, *userDir);
                if (report->isUpdated) {
                    carriedOver = esp::carriedOverText(*report);
                }
            }
        }
    }
    esp::Engine engine(reporter, paths);

    std::unique_ptr<esp::honyaku> mainWindow;
    auto* splash = new esp::splashF([&] {
        mainWindow = std::make_unique<esp::honyaku>(
            engine, reporter, esp::honyaku::Options{place.developmentMode, programDir, QString()});
        mainWindow->show();
        if (!carriedOver.empty()) {
            reporter.inform(esp::Message::Notice, carriedOver, u"辞書の更新");
        }
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return QApplication::exec();
}
