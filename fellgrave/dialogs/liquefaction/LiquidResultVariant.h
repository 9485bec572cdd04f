#pragma once
// What differs between the nine liquefaction result dialogs (one per design
// standard), and the window-free decisions they share: which motion button
// is selected and enabled at opening, the rows of the PL table, the input
// check before printing and the motion switches of the list print.
#include "framework/String.h"
#include "framework/Types.h"

class CDataZoning;
class CPrmAnapack;
class CPrmQuake;
class CSpread7;
struct tagPRINTINFO;

// Table layouts of the judgement grids.
enum class JudgeLayout {
    TwoMotion, // Road, Sewer, Water: c1 and c2, ten common columns
    ThreeMotion, // RoadH24, SewerH26: c1 and c2, eight common columns
    ThreeMotionCFC, // River, RoadH29: cFC and a dash column
    Building, // Arch, Arch2019
};

struct LiquidResultVariant
{
    int type; // design-standard type
    UINT idd;
    int cx, cy; // dialog units
    int slotCount; // 2 or 3 motions
    int quakeSlots[3]; // quake slot of each motion
    const char16_t* group; // caption of the motion buttons' group
    const char16_t* buttons[4]; // motion buttons 5315.. (the last: all)
    const char16_t* plLabels[3]; // PL row labels
    const char16_t* motionHeads[3]; // first-row headers of the all-motions grid
    JudgeLayout layout;
    bool hasAllBorings; // the check box "全ボーリング一括"
    bool checkBeforeListSwitch; // the list-print switch is cleared after the check
    bool arch2019; // "τL/σ'z" and "FL" in the building headers
    const char16_t* aveButton; // text of 5050
};

// The variant of a design-standard type; null for the harbour standard (4)
// and any unknown type.
const LiquidResultVariant* FindResultVariant(int type);

// The motion selection at opening from the chosen-switches of the project
// (bQuake by quake slot); enabled gets the state of each motion button
// (slotCount + 1 of them).
int InitialQuakeSelection(const LiquidResultVariant& v, const int bQuake[4], bool enabled[4]);

// The last button index (both or all motions).
inline int AllMotionsButton(const LiquidResultVariant& v) { return v.slotCount; }

// Lays the PL grid out: two columns, the corner and column headers, the
// row labels, locked cells.
void InitPLGrid(CSpread7* grid, const LiquidResultVariant& v);
// Rows shown by the project's chosen motions and the PL and class of each.
void FillPLGrid(CSpread7* grid, const LiquidResultVariant& v, const CPrmAnapack& point, const int bQuake[4],
    const CDataZoning& zoning);

// Some chosen motion of the point has an input error (or no rows).
bool HasInputError(const LiquidResultVariant& v, const CPrmAnapack& point, const int bQuake[4]);
// The message shown when printing stops on an input error.
CString InputErrorMessage();
// What the rows of the chosen motions lack, named with the screens to type
// them in; empty when nothing known lacks.
CString MissingInputMessage(const LiquidResultVariant& v, const CPrmAnapack& point, const int bQuake[4]);

// The list print's motion switches for the project's choice: 0 when they
// are set (exactly one motion chosen) or kept (none), 1 when the print-item
// dialog is to ask.
int ListPrintMotions(const LiquidResultVariant& v, const int bQuake[4], tagPRINTINFO& info);
