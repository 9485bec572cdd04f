/*
 * Shows a soil library in a grid, either for editing or for choosing one row. SetData copies the
 * library into m_work and opening draws it; OK then either reads the grid back into m_work or puts
 * the active row into m_select. The caller's library changes only through GetData, so after a
 * cancel it is enough not to call it. EnableCombo has to come before the dialog opens, because the
 * mode is applied to the grid there.
 */
#include "outside/ui/arninput/InputGeologyDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SoilValue.h"
#include "outside/ui/arninput/GridCell.h"

namespace arn {

CInputGeologyDlg::CInputGeologyDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CInputGeologyDlg::~CInputGeologyDlg() = default;

void CInputGeologyDlg::CopyArray(const CGeologyArray& from, CGeologyArray& to)
{
    // The two arrays must be different objects: emptying the target would otherwise empty the
    // source before it is copied.
    while (to.GetSize() > 0)
        to.RemoveAt(to.GetSize() - 1);
    for (int i = 0; i < from.GetSize(); ++i)
        *to.Add() = *from.GetAt(i);
}

void CInputGeologyDlg::SetData(const CGeologyArray& library) { CopyArray(library, m_work); }

void CInputGeologyDlg::GetData(CGeologyArray& library) const { CopyArray(m_work, library); }

void CInputGeologyDlg::FillGrid(CSpread7& grid, const CGeologyArray& library, bool editable)
{
    grid.SetMaxCols(kCols);
    // Two presets give 22 rows when editing and exactly 2 when only choosing.
    grid.SetMaxRows(library.GetSize() + (editable ? kSpareRows : 0));
    const char16_t* heads[kCols] = {u"土質名", u"γt", u"γsat", u"φ (度)", u"C"};
    for (int c = 0; c < kCols; ++c)
        SetText(&grid, c + 1, SS_HEADER, CString(heads[c]));
    grid.SetColWidth(kColName, 20);
    // φ has one decimal and the other numbers two; the values written below use the same decimals.
    for (int c = kColGammaT; c <= kColC; ++c)
        SetColsDecPlaces(&grid, c, c == kColPhi ? 1 : 2);
    for (int i = 0; i < library.GetSize(); ++i) {
        const CStratumProp& p = *library.GetAt(i);
        const long row = i + 1;
        SetText(&grid, kColName, row, p.m_name);
        SetText(&grid, kColGammaT, row, p.m_gammaT, 2);
        SetText(&grid, kColGammaSat, row, p.m_gammaSat, 2);
        SetText(&grid, kColPhi, row, p.m_phi, 1);
        SetText(&grid, kColC, row, p.m_c, 2);
    }
    for (int c = 1; c <= kCols; ++c)
        SetLock(&grid, c, -1, !editable);
    grid.NumberRule = SoilColumnsRule({{kColGammaT, SoilValue::UnitWeight}, {kColGammaSat, SoilValue::UnitWeight},
        {kColPhi, SoilValue::FrictionAngle}, {kColC, SoilValue::Cohesion}});
}

bool CInputGeologyDlg::ReadGrid(CSpread7& grid, CGeologyArray& library, CString& message)
{
    // Rows are gathered here and copied to the library only after the last one has passed, so a
    // bad row cannot leave it half replaced.
    CGeologyArray read;
    for (long row = 1; row <= grid.GetMaxRows(); ++row) {
        CString name = GetTextStr(&grid, kColName, row);
        name.Trim();
        if (name.IsEmpty())
            continue;
        double v[4];
        for (int c = 0; c < 4; ++c) {
            // The number columns are consecutive, so c from 0 to 3 reads columns 2 to 5 and v
            // holds γt, γsat, φ and C in that order. A blank cell and an unreadable text both come
            // back as -9e32, so one test refuses both.
            v[c] = GetText(&grid, kColGammaT + c, row);
            if (!isvalids(v[c])) {
                message = CString(u"「") + name + CString(u"」の数値をすべて入力してください。");
                return false;
            }
        }
        CStratumProp* p = read.Add();
        p->m_name = name;
        p->m_gammaT = v[0];
        p->m_gammaSat = v[1];
        p->m_phi = v[2];
        p->m_c = v[3];
    }
    CopyArray(read, library);
    return true;
}

void CInputGeologyDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"土質定数"));
    t.SetSize(300, 200);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 286, 166);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 180, 179, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 239, 179, 54, 14);
}

void CInputGeologyDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CInputGeologyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grid.SetOperationMode(m_edit ? SS_OP_MODE_NORMAL : SS_OP_MODE_ROWMODE);
    FillGrid(m_grid, m_work, m_edit);
    return TRUE;
}

void CInputGeologyDlg::OnOK()
{
    if (m_edit) {
        CString message;
        if (!ReadGrid(m_grid, m_work, message)) {
            AfxMessageBox(message, MB_ICONEXCLAMATION);
            return;
        }
    } else {
        const long row = m_grid.GetActiveRow();
        // Grid rows count from 1 and presets from 0: row 3 selects preset 2. The header row or an
        // empty library gives -1 and the message.
        m_select = row >= 1 && row <= m_work.GetSize() ? int(row - 1) : -1;
        if (m_select < 0) {
            AfxMessageBox(CString(u"土質を選択してください。"), MB_ICONEXCLAMATION);
            return;
        }
    }
    CDialog::OnOK();
}

} // namespace arn
