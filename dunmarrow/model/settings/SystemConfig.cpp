#include "model/settings/SystemConfig.h"

#include "geometry/CommonFunc.h"
#include "model/xml/XMLLiteParse.h"
#include "model/xml/XmlFile.h"

#include "framework/Path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

CString& DataDirOverride()
{
    static CString dir;
    return dir;
}

// Copies the files shipped in `from` that `to` does not have yet.
void SeedFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    if (!source.exists())
        return;
    QDir().mkpath(to);
    for (const QString& name : source.entryList(QDir::Files)) {
        const QString target = to + QChar('/') + name;
        if (!QFile::exists(target))
            QFile::copy(source.filePath(name), target);
    }
}

CString ResolveDataDir()
{
    const QString programDir = GetModuleDir(nullptr).ToQString();
    const QString beside = QDir(programDir).filePath(QStringLiteral("SystemData"));
    const QFileInfo besideInfo(beside);
    if (besideInfo.exists() ? (besideInfo.isDir() && besideInfo.isWritable()) : QFileInfo(programDir).isWritable())
        return CString(beside);
    const QString config = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                               .filePath(QStringLiteral("SystemData"));
    SeedFolder(beside, config);
    return CString(config);
}

// A number of a hand-editable file: its default when missing, not a number
// or outside the range the program can use.
int ReadInt(const CXMLLiteParse& xml, const char16_t* tag, int defaultValue, int low, int high)
{
    const int v = StrToInt(xml.GetValue(tag), defaultValue);
    return v < low || v > high ? defaultValue : v;
}

CString Int(int v) { return FormatInt(v, BLANK_INT); }

bool WriteSettings(CXMLLiteParse& xml, const CString& path)
{
    CreateDirectoryPath(SystemConfig::GetSystemDataDir());
    return WriteXmlFile(xml, path);
}

const char16_t* const kHazardTags[4] = {u"HAZARD_TOPO", u"HAZARD_EXAM", u"HAZARD_POSSIBLE", u"HAZARD_INFLUENCE"};
const char16_t* const kHazardPrintTags[4] = {u"PRINT_HAZARD0", u"PRINT_HAZARD1", u"PRINT_HAZARD2", u"PRINT_HAZARD3"};
const char16_t* const kKaisekiTags[2] = {u"PRINT_KAISEKI1", u"PRINT_KAISEKI2"};
const char16_t* const kSoilColorTags[3] = {u"SOIL_COLOR1", u"SOIL_COLOR2", u"SOIL_COLOR3"};
constexpr COLORREF kSoilColors[3] = {160, 33023, 16744448};
constexpr int kMaxScaleIndex = 35;
constexpr int kMaxZone = 19; // plane-rectangular coordinate zones I to XIX

} // namespace

CString SystemConfig::GetSystemDataDir()
{
    CString& dir = DataDirOverride();
    if (dir.IsEmpty())
        dir = ResolveDataDir();
    return dir;
}

void SystemConfig::SetSystemDataDir(const CString& dir) { DataDirOverride() = dir; }

CString SystemConfig::SettingsFile(const char16_t* name) { return GetSystemDataDir() + u"/" + name; }

CString SystemConfig::GetDefaultGrade(int kind)
{
    static const char16_t* const names[4]
        = {u"DefMap25000.lg0", u"DefZoning.lg1", u"DefMap25000.lg2", u"DefZoning.lg3"};
    if (kind < 0 || kind > 3)
        return CString();
    return SettingsFile(names[kind]);
}

CString SystemConfig::GetDefaultPL() { return SettingsFile(u"DefPL.lpl"); }
CString SystemConfig::GetDefaultEstyDefFile() { return SettingsFile(u"DefTanka.ltkdef"); }
CString SystemConfig::GetDefaultDataRef() { return SettingsFile(u"DefReference.lref"); }

CString SystemConfig::GetLastGrade(int kind) { return kind >= 0 && kind < 4 ? lastHazardGradeXml[kind] : CString(); }

void SystemConfig::SetLastGrade(int kind, const CString& path)
{
    if (kind >= 0 && kind < 4)
        lastHazardGradeXml[kind] = path;
}

void SystemConfig::ResetLastGrade(int kind) { SetLastGrade(kind, CString()); }

int SystemConfig::GetHazard(int i) { return i >= 0 && i < 4 ? m_bPrnHazard[i] : 0; }

void SystemConfig::SetHazard(int i, int v)
{
    if (i >= 0 && i < 4)
        m_bPrnHazard[i] = v;
}

int SystemConfig::GetKaiseki(int i) { return i >= 0 && i < 2 ? m_bPrnKaiseki[i] : 0; }

void SystemConfig::SetKaiseki(int i, int v)
{
    if (i >= 0 && i < 2)
        m_bPrnKaiseki[i] = v;
}

COLORREF SystemConfig::GetSoilColor(int i) { return i >= 0 && i < 3 ? m_soilColor[i] : 0; }

void SystemConfig::SetSoilColor(int i, COLORREF color)
{
    if (i >= 0 && i < 3)
        m_soilColor[i] = color;
}

void SystemConfig::InitSoilColor()
{
    for (int i = 0; i < 3; ++i)
        m_soilColor[i] = kSoilColors[i];
}

int SystemConfig::GetBackUpTimeMini()
{
    static const int minutes[4] = {10, 20, 30, 60};
    return m_backUpTime >= 0 && m_backUpTime < 4 ? minutes[m_backUpTime] : minutes[2];
}

void SystemConfig::ResetToDefaults()
{
    lastLiquidData.Empty();
    lastBackGround.Empty();
    lastBoringXml.Empty();
    lastXYpointXml.Empty();
    lastCadData.Empty();
    lastWordData.Empty();
    lastEstyData.Empty();
    lastImportData.Empty();
    m_bBackUp = 0;
    m_backUpTime = 2;
    m_scale = 11;
    m_sheetSize = 0;
    m_houkou = 1;
    m_bPrnBackGround = 0;
    m_bPrnPLMap = 0;
    for (int& v : m_bPrnHazard)
        v = 0;
    for (int& v : m_bPrnKaiseki)
        v = 0;
    m_adjustDraw = 350;
    InitSoilColor();
    for (CString& s : lastHazardGradeXml)
        s.Empty();
    lastPLXml.Empty();
    lastEstyDefFile.Empty();
    sysLegend.Init();
}

void SystemConfig::ReadConfig(long which)
{
    if (which == 1)
        Read_Path();
    else if (which == 2)
        Read_DefFile();
}

void SystemConfig::UpdateConfig(long which)
{
    if (which == 1)
        Update_Path();
    else if (which == 2)
        Update_DefFile();
}

void SystemConfig::Read_Path()
{
    lastBackGround.Empty();
    lastBoringXml.Empty();
    lastXYpointXml.Empty();
    if (!PathIsDirectory(GetSystemDataDir()))
        return;

    CXMLLiteParse xml;
    for (const char16_t* tag :
        {u"LAST_LIQUID", u"LAST_BACKGROUND", u"LAST_BORING", u"LAST_XY", u"LAST_CAD", u"LAST_WORD", u"LAST_ESTY",
            u"LAST_IMPORT", u"BACKUP_AUTO", u"BACKUP_TIME", u"PRINT_SCALE", u"PRINT_SHEETSIZE", u"PRINT_HOUKOU",
            u"PRINT_BACKGROUND", u"PRINT_PLMAP", u"PRINT_HAZARD0", u"PRINT_HAZARD1", u"PRINT_HAZARD2", u"PRINT_HAZARD3",
            u"PRINT_KAISEKI1", u"PRINT_KAISEKI2", u"ADJUST_DRAW", u"SOIL_COLOR1", u"SOIL_COLOR2", u"SOIL_COLOR3"})
        xml.AddTag(tag);
    if (!xml.ReadXml(SettingsFile(u"DataPath.lxf"), false))
        return;

    lastLiquidData = xml.GetValue(u"LAST_LIQUID");
    lastBackGround = xml.GetValue(u"LAST_BACKGROUND");
    lastBoringXml = xml.GetValue(u"LAST_BORING");
    lastXYpointXml = xml.GetValue(u"LAST_XY");
    lastCadData = xml.GetValue(u"LAST_CAD");
    lastWordData = xml.GetValue(u"LAST_WORD");
    lastEstyData = xml.GetValue(u"LAST_ESTY");
    lastImportData = xml.GetValue(u"LAST_IMPORT");
    m_bBackUp = ReadInt(xml, u"BACKUP_AUTO", 0, 0, 1);
    m_backUpTime = ReadInt(xml, u"BACKUP_TIME", 2, 0, 3);
    m_scale = ReadInt(xml, u"PRINT_SCALE", 11, 0, kMaxScaleIndex);
    m_sheetSize = ReadInt(xml, u"PRINT_SHEETSIZE", 0, 0, 1);
    m_houkou = ReadInt(xml, u"PRINT_HOUKOU", 1, 0, 1);
    m_bPrnBackGround = ReadInt(xml, u"PRINT_BACKGROUND", 0, 0, 1);
    m_bPrnPLMap = ReadInt(xml, u"PRINT_PLMAP", 0, 0, 1);
    for (int i = 0; i < 4; ++i)
        m_bPrnHazard[i] = ReadInt(xml, kHazardPrintTags[i], 0, 0, 1);
    for (int i = 0; i < 2; ++i)
        m_bPrnKaiseki[i] = ReadInt(xml, kKaisekiTags[i], 0, 0, 1);
    m_adjustDraw = ReadInt(xml, u"ADJUST_DRAW", 350, 1, INT_MAX);
    for (int i = 0; i < 3; ++i)
        m_soilColor[i] = COLORREF(ReadInt(xml, kSoilColorTags[i], int(kSoilColors[i]), 0, 0xFFFFFF));
}

void SystemConfig::Read_DefFile()
{
    sysLegend.Init();
    const CDataLegend defaults(sysLegend);
    if (!PathIsDirectory(GetSystemDataDir()))
        return;

    CXMLLiteParse xml;
    for (const char16_t* tag : {u"FILE_VER", u"AREAZONE", u"NORTH_POSITION", u"NORTH_ADJUST", u"SCALE_POSITION",
             u"SCALE_ADJUST", u"SCALE_SHOW", u"HAZARD_TOPO", u"HAZARD_EXAM", u"HAZARD_POSSIBLE", u"HAZARD_INFLUENCE",
             u"PLFILE_NAME", u"ESTYFILE_NAME"})
        xml.AddTag(tag);
    CDataLegend single(sysLegend);
    const CString path = SettingsFile(u"DefFile.lxf");
    int version = BLANK_INT;
    if (xml.ReadXml(path, false)) {
        version = StrToInt(xml.GetValue(u"FILE_VER"), BLANK_INT);
        for (int k = 0; k < 4; ++k)
            lastHazardGradeXml[k] = xml.GetValue(kHazardTags[k]);
        lastPLXml = xml.GetValue(u"PLFILE_NAME");
        lastEstyDefFile = xml.GetValue(u"ESTYFILE_NAME");
        single.m_nSingle0 = ReadInt(xml, u"AREAZONE", 1, 1, kMaxZone) - 1;
        single.m_nNorthPosition = ReadInt(xml, u"NORTH_POSITION", defaults.m_nNorthPosition, 0, 3);
        single.m_nNorthAdjust = ReadInt(xml, u"NORTH_ADJUST", defaults.m_nNorthAdjust, 0, 100);
        single.m_nScalePosition = ReadInt(xml, u"SCALE_POSITION", defaults.m_nScalePosition, 0, 3);
        single.m_nScaleAdjust = ReadInt(xml, u"SCALE_ADJUST", defaults.m_nScaleAdjust, 0, 100);
        single.m_nScaleShow = ReadInt(xml, u"SCALE_SHOW", defaults.m_nScaleShow, 0, 1);
    }
    if (version < 2) {
        // Files of the older layout held the PL legend themselves.
        sysLegend.LoadXmlPL(path, false);
    } else if (!lastPLXml.IsEmpty() && PathFileExists(lastPLXml)) {
        sysLegend.LoadXmlPL(lastPLXml, false);
    }
    sysLegend.CopySingle(&single);
}

bool SystemConfig::Update_Path()
{
    CXMLLiteParse xml;
    xml.WriteStartElement(u"VELKO_LIQUID");
    WriteXmlFileHeader(xml, u"ディレクトリ", u"3", CString());
    xml.WriteStartElement(u"LASTDIRECTORY");
    xml.WriteElement(u"LAST_LIQUID", lastLiquidData);
    xml.WriteElement(u"LAST_BACKGROUND", lastBackGround);
    xml.WriteElement(u"LAST_BORING", lastBoringXml);
    xml.WriteElement(u"LAST_XY", lastXYpointXml);
    xml.WriteElement(u"LAST_CAD", lastCadData);
    xml.WriteElement(u"LAST_WORD", lastWordData);
    xml.WriteElement(u"LAST_ESTY", lastEstyData);
    xml.WriteElement(u"LAST_IMPORT", lastImportData);
    xml.WriteEndElement();
    xml.WriteStartElement(u"BACKUP");
    xml.WriteElement(u"BACKUP_AUTO", Int(m_bBackUp));
    xml.WriteElement(u"BACKUP_TIME", Int(m_backUpTime));
    xml.WriteEndElement();
    xml.WriteStartElement(u"PRINT");
    xml.WriteElement(u"PRINT_SCALE", Int(m_scale));
    xml.WriteElement(u"PRINT_SHEETSIZE", Int(m_sheetSize));
    xml.WriteElement(u"PRINT_HOUKOU", Int(m_houkou));
    xml.WriteElement(u"PRINT_BACKGROUND", Int(m_bPrnBackGround));
    xml.WriteElement(u"PRINT_PLMAP", Int(m_bPrnPLMap));
    for (int i = 0; i < 4; ++i)
        xml.WriteElement(kHazardPrintTags[i], Int(m_bPrnHazard[i]));
    for (int i = 0; i < 2; ++i)
        xml.WriteElement(kKaisekiTags[i], Int(m_bPrnKaiseki[i]));
    xml.WriteEndElement();
    // The group name is spelt as the files have always had it.
    xml.WriteStartElement(u"CINFIG");
    xml.WriteElement(u"ADJUST_DRAW", Int(m_adjustDraw));
    for (int i = 0; i < 3; ++i)
        xml.WriteElement(kSoilColorTags[i], Int(int(m_soilColor[i])));
    xml.WriteEndElement();
    xml.WriteEndElement();
    return WriteSettings(xml, SettingsFile(u"DataPath.lxf"));
}

bool SystemConfig::Update_DefFile()
{
    CXMLLiteParse xml;
    xml.WriteStartElement(u"VELKO_LIQUID");
    WriteXmlFileHeader(xml, u"プログラム設定", u"3", CString());
    xml.WriteStartElement(u"HAZARDFILE");
    for (int k = 0; k < 4; ++k)
        xml.WriteElement(kHazardTags[k], lastHazardGradeXml[k]);
    xml.WriteEndElement();
    xml.WriteStartElement(u"PLFILE");
    xml.WriteElement(u"PLFILE_NAME", lastPLXml);
    xml.WriteEndElement();
    xml.WriteStartElement(u"ESTYFILE");
    xml.WriteElement(u"ESTYFILE_NAME", lastEstyDefFile);
    xml.WriteEndElement();
    xml.WriteStartElement(u"AREA");
    xml.WriteElement(u"AREAZONE", Int(sysLegend.m_nSingle0 + 1));
    xml.WriteEndElement();
    xml.WriteStartElement(u"NORTH");
    xml.WriteElement(u"NORTH_POSITION", Int(sysLegend.m_nNorthPosition));
    xml.WriteElement(u"NORTH_ADJUST", Int(sysLegend.m_nNorthAdjust));
    xml.WriteEndElement();
    xml.WriteStartElement(u"SCALE");
    xml.WriteElement(u"SCALE_POSITION", Int(sysLegend.m_nScalePosition));
    xml.WriteElement(u"SCALE_ADJUST", Int(sysLegend.m_nScaleAdjust));
    xml.WriteElement(u"SCALE_SHOW", Int(sysLegend.m_nScaleShow));
    xml.WriteEndElement();
    xml.WriteEndElement();
    return WriteSettings(xml, SettingsFile(u"DefFile.lxf"));
}
