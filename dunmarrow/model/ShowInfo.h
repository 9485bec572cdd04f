#pragma once
// tagSHOWINFO: the display record of the project: the bound view, the stage
// the flow pane is in, the shown earthquake level and the display switches
// of the plan map. Only the shown level is stored with the project.
#include "framework/String.h"

class CArchive;
class CWnd;

struct tagSHOWINFO
{
    // Display modes: what the view draws.
    enum : int {
        MODE_BORING = 1, // the boring view of the selected point
        MODE_SECTION = 2, // the active case's section
        MODE_MAP = 3, // a plan map (nPlanMap says which)
        MODE_MEASURE = 4, // a countermeasure case's figure
    };
    // The plan maps of MODE_MAP.
    enum : int {
        PLAN_MAP_HAZARD = 0,
        PLAN_MAP_COMMON = 1, // background, grid, sheet frame and analysis points
    };

    CWnd* pView = nullptr; // borrowed
    int nStage = 0;
    int nMode = 0; // display mode
    int nSpare = 0;
    int nBoringScale = 25; // metres that 700 pixels of a boring column show
    int nQuakeLevel = 0; // index into the levels of the current standard

    // Display switches 1 to 18, in this order.
    int bCenter = 1; // centre line
    int bOrigin = 1; // origin of the coordinate system
    int bBackGround = 1;
    int bPaper = 1; // frame of the printed paper size
    int bNorth = 1; // north arrow
    int bScaleBar = 1;
    int bPoint = 1; // analysis points
    int bCheck = 1; // mark points whose check mark is set
    int bInvalid = 1; // invalid points
    int bPLMap = 0;
    int bPointName = 1;
    int bPLLegend = 1;
    int nHazardMap = 0; // 0 micro-landform, 1 to 3 grades, 4 grades 2 and 3 composed
    int bTopoName = 0; // micro-landform class names
    int bMesh = 1; // valid mesh lines
    int bGroundModel = 1; // ground model of each mesh element
    int bTerritory = 1; // areas of the representative ground models
    int bHazardLegend = 1;
    int nPlanMap = PLAN_MAP_COMMON; // not stored

    void Init() { *this = tagSHOWINFO(); }

    // Display switch 1 to 18 by its number; null for another number.
    int* GetSwitch(int number);
    const int* GetSwitch(int number) const { return const_cast<tagSHOWINFO*>(this)->GetSwitch(number); }

    // Standards without a third level keep at most level 1.
    void SetQuakeLevel(int type, int level);
    int GetQuakeLevel(int type) const;
    CString GetQuakeLevelStr(int type, bool bracket) const;
    // Earthquake slot of the shown level: 0 level 1, 1 level 2, 2 level 2
    // type I, 3 level 2 type II.
    int GetQuakeID(int type) const;

    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
};
