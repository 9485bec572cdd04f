#pragma once
// tagPRINTINFO: the print record of the project: which reports the print
// run composes and how the plan map is printed. Only the map settings are
// stored with the project; the report choices live for the session.
#include "geometry/DPoint.h"
#include "map/GeoMapXY.h"

class CArchive;

struct tagPRINTINFO
{
    int bJudge = 0; // liquefaction judgement of the selected point
    int bJudgeList = 0; // the judgement as a list of all points
    int bLevel[4] = {1, 1, 1, 1}; // earthquake slots printed
    int bKaiseki = 0; // analysis report
    int bSCP = 0;
    int bGD = 0;
    int bArw = 0;
    int bArwStress = 0;
    int bArwFrame = 0;
    int bAntei[2] = {0, 0}; // stability report of sets 0 and 1
    int bAnteiItem[2][4] = {{1, 1, 1, 1}, {1, 1, 1, 1}};
    int bSlice[2] = {0, 0}; // slice tables of sets 0 and 1
    int bSliceItem[5] = {1, 1, 1, 1, 1};
    int bPageNo = 0;

    // Stored.
    int nScale = 11; // map scale index; 11 is 1:10000
    int nSheetSize = 0; // 1 A4, any other value A3
    int nHoukou = 1; // 0 portrait, 1 landscape
    int bGamen = 0; // the background layers as on screen
    int bPLMap = 0; // stored from version 42
    int bHazard[5] = {0, 0, 0, 0, 0}; // micro-landform map, grades 1 to 3, spare
    // Centre of the printed map. Stored as a geographic point for the file's
    // sake but holding plane X (north) and Y (east): latitude is X.
    CGeoMapBL ptCenter;
    int bKaisekiItem[2] = {0, 0}; // analysis-point list, liquefaction-index list

    int bBatch = 0;
    int bBatchDirect = 0;
    int bBatchCancel = 0;
    int bBatchAbort = 0;

    tagPRINTINFO() { ptCenter.SetBL(0.0, 0.0); }
    void Init() { *this = tagPRINTINFO(); }

    double CenterX() const { return ptCenter.m_dBreit; }
    double CenterY() const { return ptCenter.m_dLange; }
    void SetCenter(double x, double y) { ptCenter.SetBL(x, y); }
    // The print prints the first report group switched on and the maps only
    // when none is: choosing the maps turns every report group off.
    void ClearReportGroups();

    // Sheet size in millimetres (width, height) in the stored orientation.
    CDPoint GetPaperSize() const;
    // The area of the sheet the printed map may cover, in millimetres.
    CDPoint GetDrawPaperSize() const;

    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
};

// The 22 switches of the report items printed (1 printed).
struct tagPRINTITEM
{
    static constexpr int COUNT = 22;
    int bItem[COUNT];

    tagPRINTITEM() { Init(); }
    void Init();
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
};
