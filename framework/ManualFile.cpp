/*
 * Hands the manual to the desktop's viewer once it is known to be a file; either failure ends in a
 * warning box, since callers get no result.
 */
#include "framework/ManualFile.h"

#include "framework/MessageBox.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void OpenManualFile(const CString& path)
{
    const QString file = QFileInfo(path.ToQString()).absoluteFilePath();
    if (!QFileInfo(file).isFile()) {
        AfxMessageBox(CString(u"取り扱い説明書のファイルが見つかりません。\n") + CString(file), MB_OK | MB_ICONWARNING);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        AfxMessageBox(CString(u"取り扱い説明書を開けませんでした。\n") + CString(file), MB_OK | MB_ICONWARNING);
}
