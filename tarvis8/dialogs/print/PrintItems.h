#pragma once
// What the print-item dialogs share: the group of the five details, the
// case print options with "全ON" / "全OFF" and the closing buttons, and the
// request they end with: the active case view prints (mode 1) or writes
// the Word document (mode 2) of the case it keeps for printing, after
// which the dialog closes with IDOK.
class CDialog;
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
