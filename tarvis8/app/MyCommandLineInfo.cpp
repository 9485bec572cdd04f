/*
 * Sorts the arguments into run mode, hidden flag, batch file and first unknown switch.
 * ParseArguments strips the dash and feeds ParseParam in order, and the order counts: a plain
 * argument becomes the batch file only after a mode switch.
 */
#include "app/MyCommandLineInfo.h"

#include <QtGlobal>

void CMyCommandLineInfo::ParseParam(const CString& param, BOOL flag, BOOL last)
{
    // The framework's part first: the first plain argument is the file to
    // open, and after the last one the splash flag is settled.
    CCommandLineInfo::ParseParam(param, flag, last);
    // Stands before the switch tests, so that a final "-hide" can still clear it.
    if (last)
        m_bShowSplash = TRUE;
    if (flag) {
        // Only the all-lower-case and all-upper-case spellings are switches.
        if (param == CString(u"gis") || param == CString(u"GIS")) {
            m_nRunMode = kGis;
            m_strBatchArg.Empty();
        } else if (param == CString(u"simple") || param == CString(u"SIMPLE")) {
            m_nRunMode = kSimple;
        } else if (param == CString(u"tsa") || param == CString(u"TSA")) {
            m_nRunMode = kTsa;
        } else if (param == CString(u"hide") || param == CString(u"HIDE")) {
            m_bHide = 1;
            m_bShowSplash = FALSE;
        } else if (m_strUnknownSwitch.IsEmpty()) {
            m_strUnknownSwitch = CString(u"-") + param;
        }
    } else if (m_nRunMode != kInteractive) {
        // A later plain argument replaces an earlier one.
        m_strBatchArg = param;
    }
}

void CMyCommandLineInfo::ParseArguments(const std::vector<CString>& args)
{
    for (size_t i = 0; i < args.size(); ++i) {
        CString p = args[i];
        // A lone "-" becomes an empty switch and is recorded as unknown.
        const bool flag = !p.IsEmpty() && p[0] == u'-';
        if (flag)
            p = p.Mid(1);
        ParseParam(p, flag ? TRUE : FALSE, i + 1 == args.size() ? TRUE : FALSE);
    }
}

bool IsHiddenRunWithoutDisplay(const std::vector<CString>& args)
{
    // A variable set to an empty text counts as not set.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return false;
    CMyCommandLineInfo info;
    info.ParseArguments(args);
    return info.m_bHide != 0;
}
