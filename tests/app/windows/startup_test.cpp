// Start-up: the data directory and development mode, the running-copy lock, and the splash.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/windows/instance_lock.h"
#include "app/windows/splash_window.h"
#include "app/windows/startup.h"

namespace esp {

// A Qt test object whose private slots each run as one test case; dataDirectory_data feeds its
// rows to dataDirectory, which Qt pairs with it by the "_data" suffix.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a program directory, the app directory chooseDataDirectory must return and
    // whether development mode is on; for example "/opt/espalvino-dev/bin" maps to its sibling
    // "data/" with development on.
    void dataDirectory_data()
    {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("appDir");
        QTest::addColumn<bool>("development");
        // An ordinary directory becomes the app directory with one slash appended.
        QTest::newRow("ordinary") << "/home/ana/espalvino"
                                  << "/home/ana/espalvino/" << false;
        // A slash already at the end is not doubled.
        QTest::newRow("trailing slash kept") << "/usr/lib/espalvino/"
                                             << "/usr/lib/espalvino/" << false;
        QTest::newRow("development directory") << "/opt/espalvino-dev/bin"
                                               << "/opt/espalvino-dev/data/" << true;
        // A directory below the development bin is not itself the development directory, so it
        // keeps its own path plus a slash and development stays off.
        QTest::newRow("below it is not it") << "/opt/espalvino-dev/bin/x"
                                            << "/opt/espalvino-dev/bin/x/" << false;
    }

    void dataDirectory()
    {
        QFETCH(QString, programDir);
        QFETCH(QString, appDir);
        QFETCH(bool, development);
        const StartupPlace place = chooseDataDirectory(programDir);
        QCOMPARE(place.appDir, appDir);
        QCOMPARE(place.developmentMode, development);
    }

    // isInDevelopmentDirectory is wider than the choice above: it also accepts paths below bin and
    // ignores letter case, while the data directory and unrelated paths fail.
    void mainWindowsWiderDevelopmentTest()
    {
        QVERIFY(isInDevelopmentDirectory(QStringLiteral("/opt/espalvino-dev/bin/x")));
        QVERIFY(isInDevelopmentDirectory(QStringLiteral("/OPT/Espalvino-Dev/BIN")));
        QVERIFY(!isInDevelopmentDirectory(QStringLiteral("/opt/espalvino-dev/data")));
        QVERIFY(!isInDevelopmentDirectory(QStringLiteral("/usr/bin")));
    }

    // A refused lock is not an error, so error() stays empty; the first lock is held through
    // unique_ptr so that reset() releases it at a known point before the retry.
    void aSecondCopyIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("espalvino.lock"));
        auto first = std::make_unique<InstanceLock>(path);
        QVERIFY(first->tryLock());
        InstanceLock second(path);
        QVERIFY(!second.tryLock());
        QVERIFY(second.error().isEmpty());
        // The first copy ends: the next start goes ahead.
        first.reset();
        QVERIFY(second.tryLock());
    }

    // The child takes the lock and reports 'y' or 'n' through the pipe, then pause() keeps it
    // alive and holding the lock until it is killed.
    void aLockLeftByACrashedCopyDoesNotBlock()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("espalvino.lock"));
        int ready[2];
        QVERIFY(pipe(ready) == 0);
        const pid_t child = fork();
        // Only the child runs this branch; _exit skips the test framework's exit handlers, though
        // SIGKILL normally ends the child inside pause().
        if (child == 0) {
            InstanceLock lock(path);
            const char held = lock.tryLock() ? 'y' : 'n';
            (void)!write(ready[1], &held, 1);
            pause();
            _exit(0);
        }
        char held = 0;
        // The read blocks until the child has tried the lock, so the parent's attempt always comes
        // after the child holds it.
        QCOMPARE(read(ready[0], &held, 1), ssize_t(1));
        QCOMPARE(held, 'y');
        InstanceLock mine(path);
        QVERIFY(!mine.tryLock());

        // The running copy dies without cleaning up; its lock file stays behind.
        kill(child, SIGKILL);
        // Reaping the child ensures it is gone before the retry; the lock file still exists, yet
        // the lock succeeds, so a leftover file alone never blocks a start.
        waitpid(child, nullptr, 0);
        QVERIFY(QFile::exists(path));
        QVERIFY(mine.tryLock());
        ::close(ready[0]);
        ::close(ready[1]);
    }

    // The lock path depends on the program directory, and a trailing slash does not change it.
    void eachProgramDirectoryHasItsOwnLock()
    {
        QCOMPARE(instanceLockPath(QStringLiteral("/a/b")), instanceLockPath(QStringLiteral("/a/b/")));
        QVERIFY(instanceLockPath(QStringLiteral("/a/b")) != instanceLockPath(QStringLiteral("/a/c")));
    }

    // The callback passed to splashF sets shown once the splash is done; the labels, colour, fixed
    // size and frameless flag are checked first, then the timing.
    void splashShowsForASecondThenTheMainWindow()
    {
        bool shown = false;
        QElapsedTimer clock;
        clock.start();
        // The lambda captures shown by reference; this is valid because the splash is destroyed at
        // the end of the test, before shown goes out of scope.
        auto splash = std::make_unique<splashF>([&] { shown = true; });
        splash->show();
        QCOMPARE(splash->Label2->text(), QStringLiteral("エス日パルビノ"));
        QCOMPARE(splash->ttl->text(), QStringLiteral("エスペラント語/日本語翻訳支援"));
        QCOMPARE(splash->Label3->text(), QStringLiteral("Ver. 2.00 "));
        QCOMPARE(splash->palette().color(QPalette::Window), QColor(128, 255, 255));
        // Equal minimum and maximum sizes mean the splash cannot be resized.
        QCOMPARE(splash->minimumSize(), splash->maximumSize());
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        // Showing the first window of a slow process may already take a second, so the wait is
        // checked on the timer rather than on the clock alone.
        QVERIFY(splash->Timer1.isSingleShot());
        QCOMPARE(splash->Timer1.interval(), 1000);

        QTRY_VERIFY_WITH_TIMEOUT(shown, 5000);
        // Checking for 900 ms rather than 1000 leaves room for timer slack.
        QVERIFY(clock.elapsed() >= 900);
        QTRY_VERIFY(!splash->isVisible());
    }
};

}  // namespace esp

// QTEST_MAIN creates the application object and runs every slot; the .moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(esp::StartupTest)
#include "startup_test.moc"
