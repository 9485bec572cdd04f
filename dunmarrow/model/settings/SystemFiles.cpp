#include "model/settings/SystemFiles.h"

#include "map/DataLegend.h"
#include "map/DataZoning.h"
#include "model/settings/SystemConfig.h"

#include "framework/Path.h"

namespace {

CString InDataDir(const char16_t* name) { return SystemConfig::GetSystemDataDir() + u"/" + name; }

void ReadOrCreate(const char16_t* name, long which)
{
    if (PathFileExists(InDataDir(name)))
        SystemConfig::ReadConfig(which);
    else
        SystemConfig::UpdateConfig(which);
}

// Writes the scratch legend when the file is missing.
template <class Save> void SaveIfMissing(const CString& path, Save save)
{
    if (!PathFileExists(path))
        save(path);
}

} // namespace

void PrepareSystemFiles(CDataZoning& zoning, CDataLegend& legend)
{
    ReadOrCreate(u"DataPath.lxf", 1);
    ReadOrCreate(u"DefFile.lxf", 2);

    CDataZoning scratch;
    scratch.TopoFormat_Zoning();
    SaveIfMissing(InDataDir(u"DefZoning.lg0"), [&](const CString& p) { scratch.SaveXmlTopo(p, false); });
    scratch.DefaultTopo();
    SaveIfMissing(SystemConfig::GetDefaultGrade(0), [&](const CString& p) { scratch.SaveXmlTopo(p, false); });
    if (PathFileExists(SystemConfig::GetLastGrade(0)))
        zoning.LoadXmlTopo(SystemConfig::GetLastGrade(0), false);
    else
        zoning.LoadXmlTopo(SystemConfig::GetDefaultGrade(0), true);

    if (PathFileExists(SystemConfig::GetLastGrade(1))) {
        zoning.LoadXmlExam(SystemConfig::GetLastGrade(1), false);
    } else {
        zoning.DefaultExam();
        zoning.SaveXmlExam(SystemConfig::GetDefaultGrade(1), true);
    }

    scratch.PossibleFormat_Zoning();
    SaveIfMissing(InDataDir(u"DefZoning.lg2"), [&](const CString& p) { scratch.SaveXmlPossible(p, false); });
    scratch.DefaultPossible();
    SaveIfMissing(SystemConfig::GetDefaultGrade(2), [&](const CString& p) { scratch.SaveXmlPossible(p, false); });
    if (PathFileExists(SystemConfig::GetLastGrade(2)))
        zoning.LoadXmlPossible(SystemConfig::GetLastGrade(2), false);
    else
        zoning.LoadXmlPossible(SystemConfig::GetDefaultGrade(2), true);

    scratch.InfluenceFormat_Iwasaki();
    SaveIfMissing(InDataDir(u"DefIwasaki.lg3"), [&](const CString& p) { scratch.SaveXmlInfluence(p, false); });
    scratch.InfluenceFormat_Osaka();
    SaveIfMissing(InDataDir(u"DefOsaka.lg3"), [&](const CString& p) { scratch.SaveXmlInfluence(p, false); });
    scratch.DefaultInfluence();
    SaveIfMissing(SystemConfig::GetDefaultGrade(3), [&](const CString& p) { scratch.SaveXmlInfluence(p, false); });
    if (PathFileExists(SystemConfig::GetLastGrade(3)))
        zoning.LoadXmlInfluence(SystemConfig::GetLastGrade(3), false);
    else
        zoning.LoadXmlInfluence(SystemConfig::GetDefaultGrade(3), true);

    if (!PathFileExists(SystemConfig::GetLastPL())) {
        legend.DefaultPL();
        legend.SaveXmlPL(SystemConfig::GetDefaultPL(), true);
    }
    legend = SystemConfig::GetSysLegend();
}
