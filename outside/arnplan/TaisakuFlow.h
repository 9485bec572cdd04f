#pragma once
// The dialog flows of the countermeasure works. The works themselves build
// without widgets; the program installs the flows of the widget library,
// and the works hand each request to them. The flows tell the case view
// what they need with the messages below.
#include "framework/Types.h"

#include <vector>

class CWnd;

namespace arn {

class CArcCase;
class CCalcResArray;
class CCase;
class CConditionList;
class CGeologyArray;
class CRepeatList;
class CTaisakukou;
class ViewInf;

// Messages of the flows to the case view.
enum : UINT {
    WM_TAISAKU_STRATUM = 0x436, // stratum properties
    WM_TAISAKU_DELETE_KIRIDO = 0x437, // remove the planned cut, end the flow
    WM_TAISAKU_DELETE_MORIDO = 0x438, // remove the planned fill, end the flow
    WM_TAISAKU_NONE = 0x43c,
    WM_TAISAKU_BUNKEN = 0x43f, // design standard
    WM_TAISAKU_DETAIL = 0x440, // stability detail (lParam 0 ponding, 1 seepage, 2 slices)
    WM_TAISAKU_REPEAT_PRINT = 0x442,
    WM_TAISAKU_ANCHOR_DETAIL = 0x443,
    WM_TAISAKU_ANCHOR_PRINT = 0x444,
    WM_TAISAKU_ANCHOR_CLOSED = 0x446, // the anchor-option flow has closed
    WM_TAISAKU_GEOTEXT_CLOSED = 0x450, // the geotextile flow has closed
    // The report of the works' kind: wParam the case; lParam 0 the preview
    // offers 印刷 and Word出力, 1 printing only, 2 Word only.
    WM_TAISAKU_CASE_REPORT = 0x463,
};

// What a flow works on; nothing is owned.
struct CTaisakuArgs
{
    CWnd* view = nullptr;
    CConditionList* cl = nullptr;
    CCalcResArray* results = nullptr;
    CGeologyArray* geology = nullptr;
    CArcCase* arcCase = nullptr;
    CRepeatList* repeat = nullptr;
    ViewInf* viewInf = nullptr;
    std::vector<CCase*> cases; // the open cases (anchor and geotextile flows)
};

class ITaisakuFlows
{
public:
    virtual ~ITaisakuFlows() = default;
    // Runs the flow of the works' mode on its target case: IDOK when it
    // computed, IDCANCEL otherwise.
    virtual int ShowDlg(CTaisakukou& works, const CTaisakuArgs& args) = 0;
    // The modeless anchor-option (geotext false) or geotextile flow; false
    // when it could not start. It sends its closing message to the view.
    virtual bool CreateAnchorFlow(CTaisakukou& works, const CTaisakuArgs& args, bool geotext) = 0;
    virtual void DestroyAnchorFlow(CTaisakukou& works, bool geotext) = 0;
};

// The flows of the program (null: none installed, the requests are refused
// with a message). Not owned.
void SetTaisakuFlows(ITaisakuFlows* flows);
ITaisakuFlows* GetTaisakuFlows();

} // namespace arn
