/*
 * Runs Open and Save As through one modal QFileDialog set up from a request. The title, filter and
 * default extension are converted from CP-1252, and the file mode follows saving and mustExist.
 * The initial path chooses the starting folder and, when it names a file, the selected file. The
 * result is the chosen path in the local file-name encoding, or nothing when the dialog is
 * cancelled.
 */
#include "platform/widgets/QtFileDialogs.h"
#include "platform/Cp1252.h"
#include <QFile>
#include <QFileDialog>

std::optional<std::filesystem::path> QtFileDialogs::chooseFileToOpen(const FileDialogRequest& request)
{
    return run(request, false);
}

std::optional<std::filesystem::path> QtFileDialogs::chooseFileToSave(const FileDialogRequest& request)
{
    return run(request, true);
}

std::optional<std::filesystem::path> QtFileDialogs::run(const FileDialogRequest& request, bool saving)
{
    QFileDialog dialog(parent_, cp1252ToUnicode(request.title));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening demands an existing file only when the request sets mustExist; saving always allows
    // a new name.
    dialog.setFileMode(saving || !request.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDefaultSuffix(cp1252ToUnicode(request.defaultExtension));

    // The files are written on other systems with the extension in capitals; list both spellings.
    const QString pattern = cp1252ToUnicode(request.filterPattern);
    QString patterns = pattern;
    // For example, "*.ABC" becomes "*.ABC *.abc"; a pattern already in lower case is listed only
    // once.
    if (pattern.toLower() != pattern)
        patterns += QLatin1Char(' ') + pattern.toLower();
    dialog.setNameFilter(cp1252ToUnicode(request.filterName) + QStringLiteral(" (") + patterns + QLatin1Char(')'));

    const QString initial = QFile::decodeName(request.initialPath.c_str());
    const QString initialName = QFile::decodeName(request.initialPath.filename().c_str());
    // A name that has a wildcard, or no name at all, is not preselected; only its folder is used.
    if (initialName.contains(QLatin1Char('*')) || initialName.isEmpty()) {
        dialog.setDirectory(QFile::decodeName(request.initialPath.parent_path().c_str()));
    } else {
        dialog.setDirectory(QFile::decodeName(request.initialPath.parent_path().c_str()));
        dialog.selectFile(initial);
    }

    // A cancel, or an accept with nothing selected, gives no path; otherwise only the first
    // selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
}
