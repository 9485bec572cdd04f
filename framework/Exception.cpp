/*
 * Supplies the user's message and the diagnostic string of the exceptions: ReportError asks the
 * virtual GetErrorMessage for a text and shows it, while the archive's what picks a fixed English
 * string by cause.
 */
#include "framework/Exception.h"

#include "framework/MessageBox.h"

BOOL CException::GetErrorMessage(CString& text) const
{
    text.Empty();
    return FALSE;
}

int CException::ReportError(UINT type, UINT helpId) const
{
    CString text;
    // The general text is used both when no override supplies one and when an override returns
    // true with an empty string.
    if (!GetErrorMessage(text) || text.IsEmpty())
        text = u"エラーが発生しました。";
    return AfxMessageBox(text, type, helpId);
}

BOOL CArchiveException::GetErrorMessage(CString& text) const
{
    text = u"ファイルを読み込めませんでした。\nファイルが壊れているか、新しいバージョンで保存されたファイルです。";
    return TRUE;
}

const char* CArchiveException::what() const noexcept
{
    switch (m_cause) {
    case endOfFile:
        return "archive: unexpected end of file";
    case badIndex:
        return "archive: bad index or length";
    case badSchema:
        return "archive: unknown version";
    case badClass:
        return "archive: unknown record";
    default:
        return "archive: read or write failed";
    }
}
