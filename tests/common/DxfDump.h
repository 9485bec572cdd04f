#pragma once
// What ezdxf reads in a DXF file, through tests/tarvis8/cad/DxfDump.py run
// by Debian's python3 (the one python3-ezdxf installs into): its layers,
// the entity counts by layer and type, its texts and its hatches.
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace testsupport {

inline QJsonObject DxfDump(const QString& path)
{
    QByteArray json;
    QString error;
    const QString script = DataDir() + QStringLiteral("/../tarvis8/cad/DxfDump.py");
    EXPECT_TRUE(RunTool(QStringLiteral("/usr/bin/python3"), {script, path}, &json, &error)) << error.toStdString();
    return QJsonDocument::fromJson(json).object();
}

inline QStringList DxfTexts(const QJsonObject& dump)
{
    QStringList texts;
    for (const QJsonValue& t : dump[QStringLiteral("texts")].toArray())
        texts << t.toObject()[QStringLiteral("text")].toString();
    return texts;
}

// The hatches of one pattern ("SOLID", "_USER").
inline int DxfHatches(const QJsonObject& dump, const QString& pattern)
{
    int n = 0;
    for (const QJsonValue& h : dump[QStringLiteral("hatches")].toArray())
        n += h.toObject()[QStringLiteral("pattern")].toString() == pattern ? 1 : 0;
    return n;
}

} // namespace testsupport
