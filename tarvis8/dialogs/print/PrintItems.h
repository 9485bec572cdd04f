#pragma once
// What the print-item dialogs share: the group of the five details, the
// case print options with "全ON" / "全OFF" and the closing buttons, and the
// request they end with: the active case view prints (mode 1) or writes
// the Word document (mode 2) of the case it keeps for printing, after
// which the dialog closes with IDOK.
#include "framework/ui/dialog/Dialog.h"

#include <array>

class CDialogTemplate;

namespace arn {
struct CRepMeshPoint;
} // namespace arn

// "円弧座標" X, Y and "半径" of the chosen slip circle, read only, at y.
void AddPrintArcFields(CDialogTemplate& t, int xId, int yId, int radiusId, int y);
// The circle's centre and radius in those fields, in the site's decimals.
void ShowPrintArc(CDialog& dialog, const arn::CRepMeshPoint& arc, int xId, int yId, int radiusId);

// The group "詳細データ" at (x, y) with details 1-5 from firstId on.
void AddPrintDetailBoxes(CDialogTemplate& t, int firstId, int x, int y);
// The two case print options at y, "全ON" / "全OFF" beside them, and
// "印刷" (IDOK), "Word出力" and "ｷｬﾝｾﾙ" at buttonY.
void AddPrintItemButtons(
    CDialogTemplate& t, int caseNameId, int pageNumberId, int allOnId, int allOffId, int wordId, int y, int buttonY);

void SendPrintRequest(CDialog& dialog, int mode);

// CPrintItems: what the print items of a repeated-arc calculation and of
// its Cφ back-calculation share: their control ids, the group
// "安定計算報告書" with "基準選択", the details, the case print options
// with "全ON" / "全OFF", the closing buttons, and the way the boxes are
// shown, kept and checked before the report is asked for.
class CPrintItems : public CDialog
{
public:
    enum {
        IDC_X = 1275,
        IDC_Y = 1276,
        IDC_RADIUS = 1277,
        IDC_DETAIL1 = 1218, // to 1222: details 1 to 5
        IDC_SUMMARY = 1296,
        IDC_CONDITIONS = 1327,
        IDC_THIRD = 1297,
        IDC_FOURTH = 1226,
        IDC_LIST = 1295,
        IDC_CASE_NAME = 1301,
        IDC_PAGE_NUMBER = 1231,
        IDC_STANDARD = 1431,
        IDC_ALL_ON = 1383,
        IDC_ALL_OFF = 1384,
        IDC_WORD = 1025,
    };
    // Items 0-9 have boxes, 10 is never printed, 11 is "ケース名も印刷".
    static constexpr int kItems = 12;
    using Items = std::array<int, kItems>;

    // The boxes into the items and the case's print options; true when any
    // item is chosen, else the warning was shown.
    bool StoreItems();
    void OnPrint(int mode);

protected:
    CPrintItems(UINT templateId, CWnd* parent);

    // The group "安定計算報告書" at y ("総括表", "計算条件", the third and
    // fourth item, "繰り返し円弧計算結果一覧"), the details beside it, the
    // options and buttons below, and their commands.
    void AddReportItems(CDialogTemplate& t, const CString& third, const CString& fourth, int y);
    // The boxes as the items and the case's print options say.
    void ShowItems();
    // The items the dialog edits (kept for the program run).
    virtual Items& ItemState() = 0;
    void OnOK() override { OnPrint(1); }

private:
    void CheckAll(bool on);
};
