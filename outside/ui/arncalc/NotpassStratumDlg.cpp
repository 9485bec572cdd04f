/*
 * Shows one check box per stratum and returns the marks of those that arcs must not pass. A static
 * initializer registers Choose with CArcSetRadius, so the calculation side can ask for the marks
 * without naming this dialog. Choose passes names and marks in through SetData, runs the dialog
 * and reads the result with GetMarks; the caller's marks change only on OK.
 */
#include "outside/ui/arncalc/NotpassStratumDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcSetRadius.h"

#include <algorithm>

namespace arn {

namespace {

// The program that links the dialogs gets this one for the not-pass strata.
const bool g_installed = [] {
    // Runs during static initialization, as the initializer of g_installed, so no explicit setup
    // call is needed.
    CArcSetRadius::SetNotpassChooser(&CNotpassStratumDlg::Choose);
    return true;
}();

// More strata than fit the screen is not a section anyone draws.
constexpr int kMaxRows = 40;

} // namespace

CNotpassStratumDlg::CNotpassStratumDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    (void)g_installed;
}

CNotpassStratumDlg::~CNotpassStratumDlg() = default;

void CNotpassStratumDlg::SetData(const std::vector<CString>& names, const std::vector<int>& marks)
{
    m_names = names;
    if (int(m_names.size()) > kMaxRows)
        m_names.resize(kMaxRows);
    m_marks = marks;
    // Pads with 0 or cuts, so there is one mark per row: five names with three marks get two
    // zeros. OnInitDialog and OnOK index m_marks by row and depend on this.
    m_marks.resize(m_names.size(), 0);
}

bool CNotpassStratumDlg::Choose(const std::vector<CString>& names, std::vector<int>& marks)
{
    CNotpassStratumDlg dlg;
    dlg.SetData(names, marks);
    if (dlg.DoModal() != IDOK)
        return false;
    std::vector<int> chosen = dlg.GetMarks();
    // Brings the result back to one mark per name given. With 45 names, 40 rows are shown and
    // marks 41 to 45 come back as 0.
    chosen.resize(names.size(), 0);
    marks = std::move(chosen);
    return true;
}

void CNotpassStratumDlg::LayoutDialog(CDialogTemplate& t)
{
    // Each row adds 14 units, so the limit of 40 rows puts the buttons at y = 598 and makes the
    // dialog 619 high.
    const int rows = std::max(1, int(m_names.size()));
    t.SetCaption(CString(u"不通過層の設定"));
    t.Add(0, ControlKind::Static, CString(u"円弧が通過しない地層にチェックしてください。"), SS_LEFT, 7, 7, 186, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"地層"), 0, 7, 20, 186, 12 + 14 * rows);
    for (int j = 0; j < int(m_names.size()); ++j)
        t.Add(IDC_FIRST + j, ControlKind::CheckBox, m_names[size_t(j)], WS_TABSTOP | (j == 0 ? WS_GROUP : 0), 15,
            31 + 14 * j, 170, 10);
    const int y = 38 + 14 * rows;
    t.SetSize(200, y + 21);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 80, y, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 139, y, 54, 14);
}

BOOL CNotpassStratumDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int j = 0; j < int(m_names.size()); ++j)
        CheckDlgButton(IDC_FIRST + j, m_marks[size_t(j)] ? 1 : 0);
    return TRUE;
}

// Writes only the dialog's own copy of the marks; a cancel never gets here.
void CNotpassStratumDlg::OnOK()
{
    for (int j = 0; j < int(m_names.size()); ++j)
        m_marks[size_t(j)] = IsDlgButtonChecked(IDC_FIRST + j) ? 1 : 0;
    CDialog::OnOK();
}

} // namespace arn
