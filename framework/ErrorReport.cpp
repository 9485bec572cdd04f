/*
 * Turns a caught framework exception into a Japanese message and shows it in a message box,
 * choosing the wording by the exception's dynamic type and by whether it carries a file name.
 */
#include "framework/ErrorReport.h"

#include "framework/MessageBox.h"

namespace {

CString AboutFile(const CString& fileName, const char16_t* withName, const char16_t* withoutName)
{
    if (fileName.IsEmpty())
        return withoutName;
    return CString(u"ファイル「") + fileName + withName;
}

} // namespace

CString GetErrorText(const CException& error)
{
    if (const auto* archive = dynamic_cast<const CArchiveException*>(&error))
        return AboutFile(archive->m_strFileName, u"」の読み書き中にエラーが発生しました。",
            u"ファイルの読み書き中にエラーが発生しました。");
    if (const auto* file = dynamic_cast<const CFileException*>(&error))
        return AboutFile(file->m_strFileName, u"」にアクセスできません。", u"ファイルにアクセスできません。");
    // Reached by exceptions that are neither archive nor file errors.
    return u"エラーが発生しました。";
}

int ReportError(const CException& error, UINT type) { return AfxMessageBox(GetErrorText(error), type); }
