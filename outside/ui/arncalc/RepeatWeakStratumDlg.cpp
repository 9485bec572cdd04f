/*
 * Edits the crack of an arc case while points can still be clicked in another window. SetData
 * copies the case's line into m_line, the working copy that the clicks, the remove button and the
 * grid display share. OnOK tries the entry on a probe case through Apply, asks if a change needs
 * confirming, and only then writes the real case. OK and cancel both end in Close, which destroys
 * the window and informs the parent dialog.
 */
#include "outside/ui/arncalc/RepeatWeakStratumDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Helpers.h"
#include "outside/ui/arninput/GridCell.h"

#include <QString>

#include <algorithm>

namespace arn {

CRepeatWeakStratumDlg::CRepeatWeakStratumDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    // Takes off the point at the end of m_line, which in x order is the one furthest right,
    // whatever order the points were clicked in.
    SetCommandHandler(IDC_REMOVE, [this] {
        if (!m_line.empty())
            m_line.pop_back();
        ShowLine();
    });
}

CRepeatWeakStratumDlg::~CRepeatWeakStratumDlg() = default;

void CRepeatWeakStratumDlg::SetData(CArcCase* arcCase, const COwnArray<CSpStratum>*)
{
    m_arc = arcCase;
    m_line = arcCase ? arcCase->m_weakLine : std::vector<CDPoint>();
}

void CRepeatWeakStratumDlg::SetShapeMousePoint(CDPoint p)
{
    // While the window exists, a click counts only with the line button checked. Without a window
    // there is no button to ask, and the point is taken.
    if (!isvalids(p.x) || !isvalids(p.y)
        || (Widget() && GetCheckedRadioButton(IDC_TYPE_DEPTH, IDC_TYPE_NONE) != IDC_TYPE_LINE))
        return;
    p.flag = 0;
    // Needs m_line sorted by x and keeps it so. With points at x 0, 5 and 10, a click at 7 goes in
    // before 10, and a click at 5 replaces the middle point.
    auto at = std::lower_bound(m_line.begin(), m_line.end(), p.x, [](const CDPoint& a, double x) { return a.x < x; });
    if (at != m_line.end() && at->x == p.x)
        *at = p;
    else
        m_line.insert(at, p);
    ShowLine();
}

bool CRepeatWeakStratumDlg::Apply(const Entry& entry, CArcCase& arcCase, bool& changed, CString& message)
{
    // Starts from the stored depth, so choosing another type keeps that depth and does not count
    // it as a change.
    double depth = arcCase.m_weakDepth;
    if (entry.type == CArcCase::kWeakDepth) {
        bool ok = false;
        depth = entry.depth.ToQString().trimmed().toDouble(&ok);
        if (!ok || !(depth > 0)) {
            message = CString(u"亀裂の深さを 0 より大きい数値で入力してください。");
            return false;
        }
    } else if (entry.type == CArcCase::kWeakLine && entry.line.size() < 2) {
        message = CString(u"亀裂深さ線の点を 2 点以上入力してください。");
        return false;
    }
    // Refers to the entry's line or, for the other types, to the case's own. In the second case
    // the assignment below copies the vector onto itself, which leaves it unchanged.
    const std::vector<CDPoint>& line = entry.type == CArcCase::kWeakLine ? entry.line : arcCase.m_weakLine;
    // Has to be worked out before the assignments, which overwrite the old values it compares
    // with.
    changed = entry.type != arcCase.m_nWeakType || depth != arcCase.m_weakDepth || line != arcCase.m_weakLine;
    arcCase.m_nWeakType = entry.type;
    arcCase.m_weakDepth = depth;
    arcCase.m_weakLine = line;
    return true;
}

// A type that is neither line nor none selects the depth button.
int CRepeatWeakStratumDlg::RadioOf(int type)
{
    return type == CArcCase::kWeakLine ? IDC_TYPE_LINE : type == CArcCase::kWeakNone ? IDC_TYPE_NONE : IDC_TYPE_DEPTH;
}

void CRepeatWeakStratumDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"亀裂の設定"));
    t.SetSize(220, 210);
    t.Add(IDC_TYPE_DEPTH, ControlKind::RadioButton, CString(u"地表面からの深さ"), WS_TABSTOP | WS_GROUP, 7, 7, 100, 10);
    t.Add(IDC_DEPTH, ControlKind::Edit, CString(), WS_TABSTOP, 120, 5, 50, 13);
    t.Add(0, ControlKind::Static, CString(u"m"), SS_LEFT, 174, 7, 20, 10);
    t.Add(IDC_TYPE_LINE, ControlKind::RadioButton, CString(u"亀裂深さ線 (画面でクリック)"), 0, 7, 24, 200, 10);
    t.Add(IDC_POINTS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 38, 206, 112);
    t.Add(IDC_REMOVE, ControlKind::PushButton, CString(u"最後の点を削除"), WS_TABSTOP, 7, 155, 80, 14);
    t.Add(IDC_TYPE_NONE, ControlKind::RadioButton, CString(u"亀裂を考慮しない"), 0, 7, 174, 100, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 189, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 159, 189, 54, 14);
}

void CRepeatWeakStratumDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_POINTS, m_grid); }

BOOL CRepeatWeakStratumDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int type = m_arc ? m_arc->m_nWeakType : CArcCase::kWeakDepth;
    CheckRadioButton(IDC_TYPE_DEPTH, IDC_TYPE_NONE, RadioOf(type));
    if (m_arc && isvalids(m_arc->m_weakDepth))
        SetDlgItemText(IDC_DEPTH, CString(QString::number(m_arc->m_weakDepth, 'f', 3)));
    m_grid.SetMaxCols(2);
    SetText(&m_grid, 1, SS_HEADER, CString(u"X (m)"));
    SetText(&m_grid, 2, SS_HEADER, CString(u"Y (m)"));
    SetLock(&m_grid, 1, -1, true);
    SetLock(&m_grid, 2, -1, true);
    ShowLine();
    return TRUE;
}

// Rebuilds the grid from m_line; the cells are display only, as OnOK reads m_line and not the
// grid. Data rows count from 1, hence i + 1. Without a window it does nothing, and OnInitDialog
// calls it again once the grid exists.
void CRepeatWeakStratumDlg::ShowLine()
{
    if (!Widget())
        return;
    m_grid.SetMaxRows(long(m_line.size()));
    for (size_t i = 0; i < m_line.size(); ++i) {
        SetText(&m_grid, 1, long(i) + 1, m_line[i].x, 3);
        SetText(&m_grid, 2, long(i) + 1, m_line[i].y, 3);
    }
}

void CRepeatWeakStratumDlg::OnOK()
{
    if (!m_arc)
        return Close(0);
    Entry e;
    const int radio = GetCheckedRadioButton(IDC_TYPE_DEPTH, IDC_TYPE_NONE);
    e.type = radio == IDC_TYPE_LINE ? CArcCase::kWeakLine
        : radio == IDC_TYPE_NONE    ? CArcCase::kWeakNone
                                    : CArcCase::kWeakDepth;
    GetDlgItemText(IDC_DEPTH, e.depth);
    e.line = m_line;
    // Carries just the three crack fields that Apply reads and writes. A refused entry or a No to
    // the question therefore leaves the real case untouched, with the dialog still open.
    CArcCase probe;
    probe.m_nWeakType = m_arc->m_nWeakType;
    probe.m_weakDepth = m_arc->m_weakDepth;
    probe.m_weakLine = m_arc->m_weakLine;
    bool changed = false;
    CString message;
    if (!Apply(e, probe, changed, message)) {
        AfxMessageBox(message, MB_ICONEXCLAMATION);
        return;
    }
    if (changed && m_confirm
        && AfxMessageBox(CString(u"計算結果がクリアされますがよろしいですか？"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_arc->m_nWeakType = probe.m_nWeakType;
    m_arc->m_weakDepth = probe.m_weakDepth;
    m_arc->m_weakLine = probe.m_weakLine;
    // Set before Close, so that the parent already finds the right answer in IsChanged when the
    // closing message reaches it.
    m_changed = changed;
    Close(1);
}

void CRepeatWeakStratumDlg::OnCancel() { Close(0); }

void CRepeatWeakStratumDlg::Close(int accepted)
{
    // The parent pointer is copied first so that no member is read after DestroyWindow.
    CWnd* parent = m_parentDlg;
    DestroyWindow();
    if (parent)
        parent->SendMessage(kClosedMessage, WPARAM(accepted), 0);
}

} // namespace arn
