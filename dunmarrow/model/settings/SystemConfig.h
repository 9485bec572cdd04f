#pragma once
// SystemConfig: the program-wide settings that persist between runs, kept in
// two XML files of the SystemData folder: DataPath.lxf (folders, backup,
// print, drawing) and DefFile.lxf (legend and estimate files, map
// decorations). All members are static; a caller that changes a setting
// writes its file at once with UpdateConfig.
#include "map/DataLegend.h"

#include "framework/String.h"
#include "framework/Types.h"

class SystemConfig
{
public:
    SystemConfig() = delete;

    // The SystemData folder (no trailing separator): beside the program when
    // that place is writable, otherwise in the user's configuration folder,
    // where the files shipped beside the program are copied first.
    static CString GetSystemDataDir();
    // Uses the given folder from now on (tests and batch runs).
    static void SetSystemDataDir(const CString& dir);

    // 1 DataPath.lxf, 2 DefFile.lxf; other values do nothing.
    static void ReadConfig(long which);
    static void UpdateConfig(long which);
    static void Read_Path();
    static void Read_DefFile();
    static bool Update_Path();
    static bool Update_DefFile();

    // Default files in the SystemData folder.
    static CString GetDefaultGrade(int kind); // empty outside 0 .. 3
    static CString GetDefaultPL();
    static CString GetDefaultEstyDefFile();
    static CString GetDefaultDataRef();

    static CString GetLastLiquid() { return lastLiquidData; }
    static void SetLastLiquid(const CString& v) { lastLiquidData = v; }
    static CString GetLastBackGround() { return lastBackGround; }
    static void SetLastBackGround(const CString& v) { lastBackGround = v; }
    static CString GetLastBoring() { return lastBoringXml; }
    static void SetLastBoring(const CString& v) { lastBoringXml = v; }
    static CString GetLastXY() { return lastXYpointXml; }
    static void SetLastXY(const CString& v) { lastXYpointXml = v; }
    static CString GetLastCAD() { return lastCadData; }
    static void SetLastCAD(const CString& v) { lastCadData = v; }
    static CString GetLastWord() { return lastWordData; }
    static void SetLastWord(const CString& v) { lastWordData = v; }
    static CString GetLastEsty() { return lastEstyData; }
    static void SetLastEsty(const CString& v) { lastEstyData = v; }
    static CString GetLastImport() { return lastImportData; }
    static void SetLastImport(const CString& v) { lastImportData = v; }
    // Hazard kinds 0 to 3; other kinds read as empty and are not stored.
    static CString GetLastGrade(int kind);
    static void SetLastGrade(int kind, const CString& path);
    static void ResetLastGrade(int kind);
    static CString GetLastPL() { return lastPLXml; }
    static void SetLastPL(const CString& v) { lastPLXml = v; }
    static void ResetLastPL() { lastPLXml.Empty(); }
    static CString GetEstyDefFile() { return lastEstyDefFile; }
    static void SetEstyDefFile(const CString& v) { lastEstyDefFile = v; }
    static void ResetEstyDefFile() { lastEstyDefFile.Empty(); }

    static int GetBackUp() { return m_bBackUp; }
    static void SetBackUp(int v) { m_bBackUp = v; }
    static int GetBackUpTime() { return m_backUpTime; }
    static void SetBackUpTime(int v) { m_backUpTime = v; }
    static int GetBackUpTimeMini();
    static int GetScale() { return m_scale; }
    static void SetScale(int v) { m_scale = v; }
    static int GetSheetSize() { return m_sheetSize; }
    static void SetSheetSize(int v) { m_sheetSize = v; }
    static int GetHoukou() { return m_houkou; }
    static void SetHoukou(int v) { m_houkou = v; }
    static int GetBackGround() { return m_bPrnBackGround; }
    static void SetBackGround(int v) { m_bPrnBackGround = v; }
    static int GetPLMap() { return m_bPrnPLMap; }
    static void SetPLMap(int v) { m_bPrnPLMap = v; }
    // Hazard print switches 0 to 3, analysis lists 0 to 1; others read as 0.
    static int GetHazard(int i);
    static void SetHazard(int i, int v);
    static int GetKaiseki(int i);
    static void SetKaiseki(int i, int v);
    static int GetAdjustDraw() { return m_adjustDraw; }
    static void SetAdjustDraw(int v) { m_adjustDraw = v; }
    static COLORREF GetSoilColor(int i);
    static void SetSoilColor(int i, COLORREF color);
    static void InitSoilColor();
    static CDataLegend GetSysLegend() { return sysLegend; }
    static void SetSysLegend(const CDataLegend& legend) { sysLegend = legend; }
    static void SetTypeField(int zoneIndex) { sysLegend.m_nSingle0 = zoneIndex; }

    // Every member back to its start-up value (a fresh start in tests).
    static void ResetToDefaults();

private:
    static CString SettingsFile(const char16_t* name);

    static inline CString lastLiquidData;
    static inline CString lastBackGround;
    static inline CString lastBoringXml;
    static inline CString lastXYpointXml;
    static inline CString lastCadData;
    static inline CString lastWordData;
    static inline CString lastEstyData;
    static inline CString lastImportData;
    static inline int m_bBackUp = 0;
    static inline int m_backUpTime = 2;
    static inline int m_scale = 11;
    static inline int m_sheetSize = 0;
    static inline int m_houkou = 1;
    static inline int m_bPrnBackGround = 0;
    static inline int m_bPrnPLMap = 0;
    static inline int m_bPrnHazard[4] = {0, 0, 0, 0};
    static inline int m_bPrnKaiseki[2] = {0, 0};
    static inline int m_adjustDraw = 350;
    static inline COLORREF m_soilColor[3] = {160, 33023, 16744448};
    static inline CString lastHazardGradeXml[4];
    static inline CString lastPLXml;
    static inline CString lastEstyDefFile;
    static inline CDataLegend sysLegend;
};
