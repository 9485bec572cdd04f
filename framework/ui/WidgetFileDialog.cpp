#include "framework/ui/WidgetFileDialog.h"

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/ModalOwner.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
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
        const CModalOwner owner(QApplication::activeWindow());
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
        if (!request.fileName.IsEmpty()) {
            // A name with its folder opens the folder with the name alone in
            // the name box (given whole, the box would keep the folder's
            // last separator before the name). A pattern is no name: the
            // filter shows the type, and the box stays empty.
            QString name = request.fileName.ToQString();
            name.replace(QChar('\\'), QChar('/'));
            if (const qsizetype slash = name.lastIndexOf(QChar('/')); slash >= 0) {
                dialog.setDirectory(slash == 0 ? QStringLiteral("/") : name.left(slash));
                name = name.mid(slash + 1);
            }
            if (!name.isEmpty() && !name.contains(QChar('*')) && !name.contains(QChar('?')))
                dialog.selectFile(name);
        }
        // The detail columns (size, type, date) as wide as their texts: a
        // type such as "PDF ドキュメント" is not cut to its ends.
        if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
            for (int column = 1; column < details->header()->count(); ++column)
                details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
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
