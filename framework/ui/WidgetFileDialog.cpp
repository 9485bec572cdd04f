#include "framework/ui/WidgetFileDialog.h"

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

QString QtNameFilters(const CString& filter)
{
    const QStringList parts = filter.ToQString().split(QChar('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(QChar(';'), QChar(' '));
        if (description.isEmpty())
            break;
        filters << (description.contains(QChar('(') + pattern + QChar(')'))
                ? description
                : description + QStringLiteral(" (") + pattern + QChar(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

void InstallWidgetFileDialog()
{
    SetFileDialogHandler([](const FileDialogRequest& request, CString& path) {
        // Nobody could choose a file.
        if (IsUnattendedRun())
            return int(IDCANCEL);
        QFileDialog dialog(QApplication::activeWindow());
        dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        const bool several = request.open && (request.flags & OFN_ALLOWMULTISELECT);
        dialog.setFileMode(several ? QFileDialog::ExistingFiles
                : request.open     ? QFileDialog::ExistingFile
                                   : QFileDialog::AnyFile);
        dialog.setNameFilter(QtNameFilters(request.filter));
        if (request.filterIndex > 0 && request.filterIndex <= dialog.nameFilters().size())
            dialog.selectNameFilter(dialog.nameFilters().at(request.filterIndex - 1));
        // "dxf", ".dxf" and "*.dxf" all name the extension.
        QString suffix = request.defExt.ToQString();
        if (suffix.startsWith(QChar('*')))
            suffix.remove(0, 1);
        if (suffix.startsWith(QChar('.')))
            suffix.remove(0, 1);
        dialog.setDefaultSuffix(suffix);
        if (!request.title.IsEmpty())
            dialog.setWindowTitle(request.title.ToQString());
        if (!request.initialDir.IsEmpty())
            dialog.setDirectory(request.initialDir.ToQString());
        if (!request.fileName.IsEmpty())
            dialog.selectFile(request.fileName.ToQString());
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return int(IDCANCEL);
        if (several) {
            QString joined;
            for (const QString& file : dialog.selectedFiles())
                joined += file + QChar(u'\0');
            path = CString(joined);
        } else {
            path = CString(dialog.selectedFiles().first());
        }
        return int(IDOK);
    });
}
