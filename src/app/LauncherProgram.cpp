/*
 * Checks for an executable launcher file beside the program folder and starts it detached. It then
 * spins a local event loop for the pause, so events keep being handled meanwhile.
 */
#include "app/LauncherProgram.h"
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <unistd.h>

bool startLauncherProgram(const std::filesystem::path& programFolder, bool maximised)
{
    if (programFolder.empty())
        return false;
    // The launcher lives in the parent of the program folder.
    const std::filesystem::path launcher = programFolder.parent_path() / "QuorvantaMenu";
    // The non-throwing overload is used, so a path that cannot be examined returns false instead
    // of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(launcher, ec) || ::access(launcher.c_str(), X_OK) != 0)
        return false;
    QStringList args{QStringLiteral("dera")};
    if (maximised)
        args << QStringLiteral("--maximised");
    if (!QProcess::startDetached(QString::fromStdString(launcher.string()), args))
        return false;
    QEventLoop loop;
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
}
