/*
 * Keeps one settings object for the whole process and works out the program path and work folder
 * from it at each call, so changes made through the reference show at the next read.
 */
#include "countermeasure/sheetpile/TornvikSettings.h"

#include "framework/Module.h"
#include "geometry/CommonFunc.h"

#include <QStandardPaths>

TornvikSettings& CurrentTornvikSettings()
{
    static TornvikSettings settings;
    return settings;
}

CString TornvikProgram()
{
    const CString& p = CurrentTornvikSettings().program;
    return p.IsEmpty() ? GetModuleDir(AfxGetInstanceHandle()) + u"Tornvik/Tornvik" : p;
}

CString TornvikWorkFolder()
{
    const CString& f = CurrentTornvikSettings().workFolder;
    if (!f.IsEmpty())
        return f;
    return CString(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Tornvik"));
}
