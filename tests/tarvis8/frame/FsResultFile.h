#pragma once
// The safety factor a batch wrote into its result file.
#include "model/xml/XmlNode.h"

#include <QFile>
#include <QString>

// The text of SAFETY_FACTOR; "(no file)" or "(none)" when there is none.
inline QString SafetyFactorIn(const QString& path)
{
    if (!QFile::exists(path))
        return QStringLiteral("(no file)");
    CXmlNode root;
    root.OpenXml(CString(path));
    CString text;
    CXmlNode* result = root.FindTag(CString(u"RESULT"));
    if (!result || !result->FindData(CString(u"SAFETY_FACTOR"), &text))
        return QStringLiteral("(none)");
    return text.ToQString();
}
