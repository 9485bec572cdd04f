#pragma once
// tagSHOWINFO: the display record of the project: the bound view, the stage
// the flow pane is in, the shown earthquake level and the display switches
// of the plan map. Only the shown level is stored with the project.
#include "framework/String.h"

class CArchive;
class CWnd;

struct tagSHOWINFO
{
    CWnd* pView = nullptr; // borrowed
    int nStage = 0;
    int nMode = 0; // display mode: 2 the section, 4 a countermeasure case, 3 the map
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

    void Init() { *this = tagSHOWINFO(); }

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
