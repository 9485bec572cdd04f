/*
 * Edits the crack setting of a repeated-arc key, given either as one depth or as a line typed into
 * a grid. OnInitDialog loads the key into the controls, UpdateControls enables the fields of the
 * chosen mode, and OnOK turns the controls and grid rows into an Entry. Apply checks that Entry
 * without needing a window. OnOK runs it on a copy of the key and stores the copy only after any
 * question about a change is answered with Yes. SetData has to come before the dialog opens.
 */
#include "outside/ui/arncalc/RepeateCrackDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/ui/arninput/GridCell.h"

#include <QString>

namespace arn {

CRepeateCrackDlg::CRepeateCrackDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    for (int id : {int(IDC_CRACK), int(IDC_MODE_DEPTH), int(IDC_MODE_LINE)})
        SetCommandHandler(id, [this] { UpdateControls(); });
}

CRepeateCrackDlg::~CRepeateCrackDlg() = default;

void CRepeateCrackDlg::SetData(CRepStrengthKey* key, const CShape* terrain, const CConditionList* cl, int mode)
{
    m_key = key;
    m_terrain = terrain;
    m_cl = cl;
    m_mode = mode;
}

// Works on the copy t and writes key and changed only at the end, so each early return leaves both
// as they were. The checks stop at the first failure, and the user sees one message at a time.
bool CRepeateCrackDlg::Apply(
    const Entry& entry, const CShape* terrain, CRepStrengthKey& key, bool& changed, CString& message)
{
    CRepStrengthKey t = key;
    t.m_nCrack = entry.crack ? 1 : 0;
    // With the crack off the depths are kept for the next time.
    if (entry.crack) {
        // Only the value of the chosen mode is overwritten below; the depth or line of the other
        // mode stays in the key.
        t.m_nCrackMode = entry.mode;
        if (entry.mode == CRepStrengthKey::kCrackDepth) {
            bool ok = false;
            const double d = entry.depth.ToQString().trimmed().toDouble(&ok);
            if (!ok || !(d > 0)) {
                message = CString(u"亀裂の深さを 0 より大きい数値で入力してください。");
                return false;
            }
            t.m_crackDepth = d;
        } else {
            // Tested before the count, because a half-filled row is missing from entry.line. One
            // full and one half row would otherwise be reported as too few points.
            if (entry.rowIncomplete) {
                message = CString(u"亀裂深さラインの X、Y を両方入力してください。");
                return false;
            }
            if (entry.line.size() < 2) {
                message = CString(u"亀裂深さラインの点を 2 点以上入力してください。");
                return false;
            }
            // Each x has to be greater than the one before, so equal values fail as well: 0, 5, 5
            // is refused at i = 2.
            for (size_t i = 1; i < entry.line.size(); ++i)
                if (!(entry.line[i].x > entry.line[i - 1].x)) {
                    message = CString(u"亀裂深さラインの X は左から右へ増えるように入力してください。");
                    return false;
                }
            // One point under the ground is enough: with the ground at 10, the heights 11 and 9
            // pass. A point for which GetYAt fails does not count, and ground is read only after
            // it succeeds. Without a terrain the check is left out.
            if (terrain) {
                bool below = false;
                for (const CDPoint& p : entry.line) {
                    double ground;
                    below = below || (terrain->GetYAt(p.x, ground) && p.y < ground);
                }
                if (!below) {
                    message = CString(u"亀裂深さラインが地表面より下にありません。");
                    return false;
                }
            }
            t.m_crackLine = entry.line;
        }
    }
    // Compares the whole key, so entering the stored setting again gives false and raises no
    // question.
    changed = !(t == key);
    key = t;
    return true;
}

void CRepeateCrackDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"亀裂の設定"));
    t.SetSize(220, 236);
    t.Add(IDC_CRACK, ControlKind::CheckBox, CString(u"亀裂を考慮する"), WS_TABSTOP, 7, 7, 120, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"亀裂の深さ"), 0, 7, 22, 206, 188);
    t.Add(IDC_MODE_DEPTH, ControlKind::RadioButton, CString(u"地表からの深さ(一定)"), WS_TABSTOP | WS_GROUP, 15, 35, 96,
        10);
    t.Add(IDC_DEPTH, ControlKind::Edit, CString(), WS_TABSTOP, 120, 33, 50, 13);
    t.Add(0, ControlKind::Static, CString(u"m"), SS_LEFT, 174, 35, 20, 10);
    t.Add(IDC_MODE_LINE, ControlKind::RadioButton, CString(u"亀裂深さライン"), 0, 15, 52, 120, 10);
    t.Add(IDC_LINE, ControlKind::Grid, CString(), WS_TABSTOP, 15, 65, 190, 138);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 216, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 159, 216, 54, 14);
}

void CRepeateCrackDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_LINE, m_grid); }

BOOL CRepeateCrackDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CRepStrengthKey key = m_key ? *m_key : CRepStrengthKey();
    CheckDlgButton(IDC_CRACK, key.m_nCrack ? 1 : 0);
    // Every mode other than kCrackLine is shown as the constant depth.
    CheckRadioButton(IDC_MODE_DEPTH, IDC_MODE_LINE,
        key.m_nCrackMode == CRepStrengthKey::kCrackLine ? IDC_MODE_LINE : IDC_MODE_DEPTH);
    if (isvalids(key.m_crackDepth))
        SetDlgItemText(IDC_DEPTH, CString(QString::number(key.m_crackDepth, 'f', 3)));
    m_grid.SetMaxCols(2);
    // A stored line of 3 points still gets 30 rows, which leaves room to add more, and one of 45
    // gets 45, so no point is cut off.
    m_grid.SetMaxRows(std::max<long>(kLineRows, long(key.m_crackLine.size())));
    SetText(&m_grid, 1, SS_HEADER, CString(u"X (m)"));
    SetText(&m_grid, 2, SS_HEADER, CString(u"Y (m)"));
    m_grid.SetColWidth(1, 14);
    m_grid.SetColWidth(2, 14);
    SetColsDecPlaces(&m_grid, 1, 3);
    SetColsDecPlaces(&m_grid, 2, 3);
    for (size_t i = 0; i < key.m_crackLine.size(); ++i) {
        SetText(&m_grid, 1, long(i) + 1, key.m_crackLine[i].x, 3);
        SetText(&m_grid, 2, long(i) + 1, key.m_crackLine[i].y, 3);
    }
    UpdateControls();
    return TRUE;
}

// Depth field and grid exclude each other, and with the crack off both are disabled along with the
// mode buttons. Only the enabled state changes; what was typed stays.
void CRepeateCrackDlg::UpdateControls()
{
    const bool crack = IsDlgButtonChecked(IDC_CRACK) != 0;
    const bool line = GetCheckedRadioButton(IDC_MODE_DEPTH, IDC_MODE_LINE) == IDC_MODE_LINE;
    GetDlgItem(IDC_MODE_DEPTH)->EnableWindow(crack);
    GetDlgItem(IDC_MODE_LINE)->EnableWindow(crack);
    GetDlgItem(IDC_DEPTH)->EnableWindow(crack && !line);
    GetDlgItem(IDC_LINE)->EnableWindow(crack && line);
}

void CRepeateCrackDlg::OnOK()
{
    Entry e;
    e.crack = IsDlgButtonChecked(IDC_CRACK) != 0;
    e.mode = GetCheckedRadioButton(IDC_MODE_DEPTH, IDC_MODE_LINE) == IDC_MODE_LINE ? CRepStrengthKey::kCrackLine
                                                                                   : CRepStrengthKey::kCrackDepth;
    GetDlgItemText(IDC_DEPTH, e.depth);
    // Empty rows are skipped; a row with one value is an error.
    for (long row = 1; row <= m_grid.GetMaxRows(); ++row) {
        // Points are taken in row order, which is the order Apply checks the x in. A row with no
        // valid value that still holds some text is reported as incomplete, not skipped as empty.
        const double x = GetText(&m_grid, 1, row), y = GetText(&m_grid, 2, row);
        if (isvalids(x) && isvalids(y))
            e.line.emplace_back(x, y);
        else if (isvalids(x) || isvalids(y) || !GetTextStr(&m_grid, 1, row).IsEmpty()
            || !GetTextStr(&m_grid, 2, row).IsEmpty())
            e.rowIncomplete = true;
    }
    // Without a key the entry is checked against a default one and the result is dropped.
    CRepStrengthKey work = m_key ? *m_key : CRepStrengthKey();
    bool changed = false;
    CString message;
    if (!Apply(e, m_terrain, work, changed, message)) {
        AfxMessageBox(message, MB_ICONEXCLAMATION);
        return;
    }
    if (changed && m_confirm && AfxMessageBox(m_confirmText, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (m_key)
        *m_key = work;
    // Reached only when the entry was accepted, so a refused entry or a No does not alter what
    // IsModified returns.
    m_modified = changed;
    CDialog::OnOK();
}

} // namespace arn
