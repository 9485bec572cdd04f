/*
 * Lays the controls of both pages over one area, so that ShowPage changes page by hiding one set
 * and showing the other, and OnPaint draws figures only while m_nPage is 1. The grids are computed
 * in OnInitDialog, which needs m_pCase and m_pCl set beforehand, whereas the figures are
 * recalculated at each paint from a copy of the case. The radio buttons themselves hold the chosen
 * state: a click only invalidates, and DrawFigures reads the button back.
 */
#include "dialogs/result/ResultDetailDlg.h"

#include "dialogs/result/GraphRu.h"
#include "framework/WaitCursor.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/UnitFilter.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QTableWidget>

CResultDetailDlg::CResultDetailDlg(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent)
{
}

CResultDetailDlg::~CResultDetailDlg() = default;

// The figure frame overlaps the two grids, which works because ShowPage never shows both sets. The
// column counts, 5 and 6, are those FillCase and Fill write to. IDC_SLICE_CAD is not created here,
// hence the null test in ShowPage.
void CResultDetailDlg::LayoutPages(CDialogTemplate& t, int rows)
{
    t.SetSize(340, 320);
    t.Add(IDC_TAB, ControlKind::Tab, CString(), WS_TABSTOP, 7, 7, 326, 286);
    t.Add(IDC_CASE_LABEL, ControlKind::Static, CString(u"ケース情報"), SS_LEFT, 14, 26, 100, 10);
    m_pCaseSheet
        = CResultValueTable::MakeSheet(t.Add(IDC_CASE, ControlKind::Custom, CString(), 0, 14, 38, 312, 34), 1, 5);
    t.Add(IDC_VALUE_LABEL, ControlKind::Static, CString(u"設定値・計算値"), SS_LEFT, 14, 78, 100, 10);
    m_pValueSheet
        = CResultValueTable::MakeSheet(t.Add(IDC_VALUES, ControlKind::Custom, CString(), 0, 14, 90, 312, 180), rows, 6);
    if (auto* copy = qobject_cast<QAbstractButton*>(
            t.Add(IDC_COPY_VALUES, ControlKind::PushButton, CString(), WS_TABSTOP, 14, 273, 16, 16)))
        copy->setIcon(QPixmap(QStringLiteral(":/tarvis8/%1.png").arg(int(kBitmapCopy))));
    t.Add(IDC_FIGURE, ControlKind::Custom, CString(), 0, 14, 28, 312, 260);
    t.Add(IDC_NORMAL, ControlKind::RadioButton, CString(u"常時"), WS_TABSTOP | WS_GROUP, 7, 299, 40, 12);
    t.Add(IDC_SEISMIC, ControlKind::RadioButton, CString(u"地震時"), WS_TABSTOP, 50, 299, 40, 12);
    t.Add(IDC_COPY_SLICES, ControlKind::PushButton, CString(u"スライス情報をコピー"), WS_TABSTOP, 100, 299, 86, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 283, 299, 50, 14);
}

void CResultDetailDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_TAB, m_tab); }

BOOL CResultDetailDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tip.Create(this);
    if (CWnd* copy = GetDlgItem(IDC_COPY_VALUES))
        m_tip.AddTool(copy, CString(u"データをクリップボードにコピー"));
    SetCommandHandler(IDC_COPY_VALUES, [this] { OnCopyValueTable(); });
    SetCommandHandler(IDC_COPY_SLICES, [this] { OnCopySliceInfo(); });
    SetCommandHandler(IDC_NORMAL, [this] { Invalidate(FALSE); });
    SetCommandHandler(IDC_SEISMIC, [this] { Invalidate(FALSE); });
    SetNotifyHandler(TCN_SELCHANGE, IDC_TAB, [this](NMHDR*, LRESULT* result) {
        ShowPage(m_tab.GetCurSel());
        if (result)
            *result = 0;
    });
    // Setting the switch to its own current value leaves it unchanged; the call is made for its
    // return value, which is put back after the grids are filled and again in OnDestroy.
    m_nSavedRound = arn::CUnitFilter::EnableRoundValue(arn::CUnitFilter::IsEnableRoundValue());
    if (m_pCase && m_pCl)
        FillPage0();
    arn::CUnitFilter::EnableRoundValue(m_nSavedRound);
    // m_nPage is still 0, so this makes the initial choice while the buttons stay hidden.
    SetRadioButtons(true);
    m_tab.DeleteAllItems();
    m_tab.InsertItem(0, CString(u"設定値・計算値"));
    m_tab.InsertItem(1, FigureTabTitle());
    ShowPage(0);
    return TRUE;
}

void CResultDetailDlg::FillPage0()
{
    SetWindowText(MakeCaption());
    CResultValueTable::FillCase(m_pCaseSheet, *m_pCase, *m_pCl);
    if (m_pValueSheet) {
        m_pValueSheet->setHorizontalHeaderLabels({QString(GroupColumnTitle()), QStringLiteral("説明"),
            QStringLiteral("記号"), QStringLiteral("単位"), QString(NormalColumnTitle()), QStringLiteral("地震時")});
        // Fill sets the row count from the table, so the count given to LayoutPages is only the
        // starting size.
        MakeValues().Fill(m_pValueSheet, m_pCase->GetQuake());
    }
}

CString CResultDetailDlg::NormalColumnTitle() const { return CString(u"常時"); }

void CResultDetailDlg::DrawFigures(CDC& dc, const CRect& rect)
{
    if (!m_pCase || !m_pCl)
        return;
    // The driver writes its results into the case it is given; the copy keeps a repaint from
    // changing m_pCase.
    arn::CCase work(*m_pCase);
    arn::CCalcDriver driver;
    driver.SetDataPtr(&work, m_pCl);
    CGraphRu graph;
    // The button is read even while hidden: a seismic-only case shows no buttons, yet draws
    // seismic because SetRadioButtons(true) checked that one.
    graph.m_bQuake = IsDlgButtonChecked(IDC_SEISMIC) ? 1 : 0;
    graph.SetDrawArea(rect.left, rect.top, rect.right, rect.bottom, &dc);
    graph.Draw(&driver);
}

CString CResultDetailDlg::FigureTabTitle() const { return CString(u"スライス分割図・有効抵抗力図"); }

void CResultDetailDlg::ShowPage(int page)
{
    // Every value but 1 falls back to the grids, including a tab selection of -1.
    m_nPage = page == 1 ? 1 : 0;
    if (m_tab.GetCurSel() != m_nPage)
        m_tab.SetCurSel(m_nPage);
    const int grids = m_nPage == 0 ? SW_SHOW : SW_HIDE;
    const int figures = m_nPage == 1 ? SW_SHOW : SW_HIDE;
    for (int id : {int(IDC_CASE), int(IDC_VALUES), int(IDC_COPY_VALUES), int(IDC_CASE_LABEL), int(IDC_VALUE_LABEL)})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(grids);
    if (CWnd* frame = GetDlgItem(IDC_FIGURE))
        frame->ShowWindow(figures);
    if (CWnd* cad = GetDlgItem(IDC_SLICE_CAD))
        cad->ShowWindow(m_nPage == 1 && OffersSliceCad() ? SW_SHOW : SW_HIDE);
    // False keeps the user's choice of state when the page changes.
    SetRadioButtons(false);
    Invalidate(FALSE);
}

bool CResultDetailDlg::OffersBothStates() const
{
    // Quake mode 1 means both states; 0 is normal only and 2 seismic only.
    return m_pCase && m_pCase->GetQuake() == 1 && !m_pCase->IsCalcBishopJanbu() && !m_pCase->IsTansuiKeisanModeNow();
}

void CResultDetailDlg::SetRadioButtons(bool check)
{
    const bool offered = m_nPage == 1 && OffersBothStates();
    for (int id : {int(IDC_NORMAL), int(IDC_SEISMIC)})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(offered ? SW_SHOW : SW_HIDE);
    if (check) {
        const bool seismicOnly = m_pCase && m_pCase->GetQuake() == 2;
        CheckDlgButton(IDC_NORMAL, seismicOnly ? 0 : 1);
        CheckDlgButton(IDC_SEISMIC, seismicOnly ? 1 : 0);
    }
}

void CResultDetailDlg::OnPaint()
{
    CWnd* frame = GetDlgItem(IDC_FIGURE);
    // On the grid page, or without a case, the base class does the whole paint and no device
    // context is opened here.
    if (m_nPage != 1 || !frame || !Widget() || !m_pCase || !m_pCl) {
        CDialog::OnPaint();
        return;
    }
    CRect rect;
    frame->GetWindowRect(&rect);
    // The context belongs to the dialog's widget, so the frame's screen rectangle has to be in the
    // dialog's client coordinates.
    ScreenToClient(&rect);
    CPaintDC dc(Widget());
    CWaitCursor wait;
    DrawFigures(dc, rect);
}

void CResultDetailDlg::OnDestroy()
{
    CDialog::OnDestroy();
    arn::CUnitFilter::EnableRoundValue(m_nSavedRound);
}
