/*
 * Lists the circles of one ponding level in a grid and lets the user show, hide, sort, print, copy
 * or register them. m_list holds indices into the step's mesh, one per grid row, so sorting
 * reorders the list and leaves the indices valid. SetData has to run before the dialog opens,
 * because it fills that list and OnInitDialog sorts it and fills the grid. Detail and print go
 * through PrepareWork, which overwrites the caller's working case and the ponded data's active
 * step; OnInitDialog saves both and OnDestroy puts them back. Display flags are written straight
 * into the mesh and outlast the dialog.
 */
#include "dialogs/calc/CalcArcTansuiInfoDlg.h"

#include "dialogs/calc/CircleSlipFace.h"
#include "dialogs/calc/RepeatedArcTable.h"
#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "frame/MainFrame.h"
#include "framework/WaitCursor.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ClipboardText.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TansuiArc.h"

#include <QBrush>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A value with the unit filter's decimals of the item; blank: empty.
CString CalcArcTansuiInfoValue(double v, int code)
{
    // The value is rounded with the same item code that then formats it, so both steps use one
    // item's setting.
    return arn::isvalids(v) ? arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, code), code) : CString();
}

// Coordinates, radius and depth get three decimals whatever the unit filter says: 12.5 gives
// 12.500, and an invalid value gives an empty text.
CString CalcArcTansuiInfoFixed(double v)
{
    CString text;
    if (arn::isvalids(v))
        text.Format(u"%.3f", v);
    return text;
}

// The safety factors and deterrent forces the list shows: others are
// calculation failures and stay empty.
bool CalcArcTansuiInfoFsShown(double fs) { return arn::isvalids(fs) && fs > 0 && fs < 100000; }
// Unlike a safety factor, a deterrent force may be zero or negative: -5 is shown, while -100000
// and 100000 themselves are already outside the range.
bool CalcArcTansuiInfoPrShown(double pr) { return arn::isvalids(pr) && pr > -100000 && pr < 100000; }

} // namespace

CCalcArcTansuiInfoDlg::CCalcArcTansuiInfoDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_ALL_ON, [this] { SetAllDisplay(true); });
    SetCommandHandler(IDC_ALL_OFF, [this] { SetAllDisplay(false); });
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    SetCommandHandler(IDC_REGISTER, [this] { OnRegister(); });
    SetCommandHandler(IDC_COPY, [this] { arn::SetClipboardText(ClipboardText()); });
}

CCalcArcTansuiInfoDlg::~CCalcArcTansuiInfoDlg() = default;

// Keeps plain pointers to the caller's objects, so these must outlive the dialog. The list takes
// the circles that pass the arc case's filter key; without an arc case, a step or a mesh it stays
// empty, and the row actions then do nothing.
void CCalcArcTansuiInfoDlg::SetData(int si, int quake, int phase, int stepIndex, arn::CTansui* step,
    arn::CTansuiArc* ponded, arn::CCase* work, arn::CConditionList* cl, arn::CArcCase* arcCase)
{
    m_bSIUnit = si ? 1 : 0;
    m_bQuake = quake ? 1 : 0;
    m_nPhase = phase ? 1 : 0;
    m_nStep = stepIndex;
    m_pStep = step;
    m_pTansuiArc = ponded;
    m_pWork = work;
    m_pCl = cl;
    m_pArcCase = arcCase;
    m_list.clear();
    if (m_pStep && m_pStep->m_mesh)
        m_list = arcCase ? m_pStep->m_mesh->Filter(arcCase->GetKey()) : std::vector<int>();
}

// Maps a grid column to the sort code of SortSerial, since the columns do not follow the order of
// the codes: column 4 gives 22 and column 6 gives 4. The display column shares code 1 with column
// 1, and a column out of range gets it too.
int CCalcArcTansuiInfoDlg::SortCode(int column)
{
    static constexpr std::array<int, kColumns> codes {1, 1, 2, 3, 22, 20, 4, 5, 6, 23, 21, 7, 8};
    return column >= 0 && column < kColumns ? codes[size_t(column)] : 1;
}

// Returns a row that can index m_list directly, or -1. A result of 0 or more also implies that a
// step with a mesh was set, since SetData fills the list only then; callers read m_pStep without a
// check of their own on that ground.
int CCalcArcTansuiInfoDlg::SelectedRow() const
{
    const int row = m_pGrid ? m_pGrid->currentRow() : -1;
    return row >= 0 && row < int(m_list.size()) ? row : -1;
}

void CCalcArcTansuiInfoDlg::RedrawView()
{
    if (m_pView)
        m_pView->Invalidate();
}

void CCalcArcTansuiInfoDlg::FillRows()
{
    if (!m_pGrid || !m_pStep)
        return;
    const arn::CRepMesh* mesh = m_pStep->m_mesh.get();
    // Replacing cells can make the grid report a moved current cell; while this flag is set
    // OnActiveRow ignores it, so a half-filled grid does not change the selected circle.
    m_bFilling = true;
    m_pGrid->setRowCount(int(m_list.size()));
    const QColor grey(192, 192, 192), white(255, 255, 255), red(255, 0, 0), black(0, 0, 0);
    for (int row = 0; row < int(m_list.size()); ++row) {
        const int index = m_list[size_t(row)];
        const arn::CRepMeshPoint& p = *mesh->GetAt(index);
        std::array<CString, kColumns> text;
        std::array<bool, kColumns> marked {};
        text[0] = CString(p.disp ? u"1" : u"0");
        text[1] = CalcArcTansuiInfoFixed(p.xc);
        text[2] = CalcArcTansuiInfoFixed(p.yc);
        text[3] = CalcArcTansuiInfoFixed(p.r);
        text[8] = CalcArcTansuiInfoFixed(p.depth);
        for (int q = 0; q < 2; ++q) {
            // Normal values fill columns 4 to 7 and seismic ones 9 to 12, with the depth between
            // them in column 8. For q = 1 the safety factor therefore lands in column 11 and the
            // deterrent force in 12.
            const int base = q ? 9 : 4;
            text[size_t(base)] = CalcArcTansuiInfoValue(p.S[q], 28);
            text[size_t(base + 1)] = CalcArcTansuiInfoValue(p.T[q], 29);
            if (q == 1 && !m_bQuake)
                continue;
            if (CalcArcTansuiInfoFsShown(p.fs[q]))
                text[size_t(base + 2)] = CalcArcTansuiInfoValue(p.fs[q], 13);
            if (CalcArcTansuiInfoPrShown(p.pr[q]))
                text[size_t(base + 3)] = CalcArcTansuiInfoValue(p.pr[q], 25);
            // The step's extremes are mesh indices, so they are compared with the mesh index and
            // not with the row. The red mark follows its circle through each sort; when the filter
            // leaves that circle out, no row is marked.
            marked[size_t(base + 2)] = index == m_pStep->m_minFs[size_t(q)];
            marked[size_t(base + 3)] = index == m_pStep->m_maxPr[size_t(q)];
        }
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(QString(text[size_t(c)])); // owned by the grid
            item->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (c == 0)
                item->setBackground(QBrush(QColor(208, 208, 208)));
            else if (c >= 9)
                item->setBackground(QBrush(m_bQuake ? white : grey));
            item->setForeground(QBrush(marked[size_t(c)] ? red : black));
            m_pGrid->setItem(row, c, item);
        }
    }
    m_bFilling = false;
}

// Each column remembers its own direction and flips it on every click, so a second click on the
// same header reverses the order. The active circle is remembered by mesh index and looked up
// again after the sort, because its row has usually changed.
void CCalcArcTansuiInfoDlg::OnHeaderClick(int column)
{
    if (column < 0 || column >= kColumns || !m_pStep || !m_pStep->m_mesh)
        return;
    CWaitCursor wait;
    m_bSortDir[size_t(column)] = !m_bSortDir[size_t(column)];
    const int row = SelectedRow();
    // Without an active row this is -1, which matches no circle, and the sort then leaves the
    // selection alone.
    const int kept = row >= 0 ? m_list[size_t(row)] : -1;
    m_pStep->m_mesh->SortSerial(m_list, SortCode(column), m_bSortDir[size_t(column)]);
    FillRows();
    for (int r = 0; r < int(m_list.size()); ++r)
        if (m_list[size_t(r)] == kept && m_pGrid) {
            m_pGrid->setCurrentCell(r, 0);
            // Called directly as well, since the grid's signal is passed on only when the row
            // changes. A circle that keeps its row still needs this call: the arc case was given
            // the list in its former order.
            OnActiveRow(r);
        }
}

// Only the display column reacts. The flag is flipped in the mesh and the one cell is rewritten,
// which spares a refill of the whole grid.
void CCalcArcTansuiInfoDlg::OnCellClick(int row, int column)
{
    if (column != 0 || row < 0 || row >= int(m_list.size()) || !m_pStep || !m_pStep->m_mesh)
        return;
    arn::CRepMeshPoint& p = *m_pStep->m_mesh->GetAt(m_list[size_t(row)]);
    p.disp = p.disp ? 0 : 1;
    if (QTableWidgetItem* item = m_pGrid ? m_pGrid->item(row, 0) : nullptr)
        item->setText(p.disp ? QStringLiteral("1") : QStringLiteral("0"));
    RedrawView();
}

void CCalcArcTansuiInfoDlg::OnActiveRow(int row)
{
    if (m_bFilling || !m_pStep || !m_pStep->m_mesh || row < 0 || row >= int(m_list.size()))
        return;
    // The arc case takes the row together with the whole list, so it has to be told again after a
    // sort. Without an arc case the mesh itself records the row and the mesh index.
    if (m_pArcCase)
        m_pArcCase->SelectResultMesh(m_pStep->m_mesh.get(), row, m_list);
    else
        m_pStep->m_mesh->SetSelected(row, m_list[size_t(row)]);
    RedrawView();
}

// Touches the listed circles only; those the filter left out keep their display flag.
void CCalcArcTansuiInfoDlg::SetAllDisplay(bool on)
{
    if (!m_pStep || !m_pStep->m_mesh)
        return;
    for (size_t row = 0; row < m_list.size(); ++row) {
        m_pStep->m_mesh->GetAt(m_list[row])->disp = on ? 1 : 0;
        if (QTableWidgetItem* item = m_pGrid ? m_pGrid->item(int(row), 0) : nullptr)
            item->setText(on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    RedrawView();
}

// Turns the working case into the case of this level with the selected circle as its repeated slip
// face. Everything is built in a local case first, so a false return leaves the working case as it
// was. Callers must stop on false, as the working case would not then describe the selected
// circle.
bool CCalcArcTansuiInfoDlg::PrepareWork()
{
    const int row = SelectedRow();
    if (row < 0 || !m_pWork || !m_pTansuiArc || !m_pStep->m_mesh)
        return false;
    const arn::CRepMeshPoint* arc = m_pStep->m_mesh->GetAt(m_list[size_t(row)]);
    const auto draw = arc ? arc->GetDrawObj() : nullptr;
    const auto face = draw ? draw->TransSpSlide(-1) : nullptr;
    arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    arn::CCase level;
    if (!face || !data.GetResultCase(m_nStep, level, m_nPhase == 1))
        return false;
    // The level's case computes the circle: the ponding level, the water in
    // the slope and the seismic coefficient of the step.
    level.SetCaseName(m_pWork->GetCaseName());
    // The circle is set after GetResultCase has filled the level's case, so that the selected
    // circle is the one computed.
    level.SetRepSlideFace(face.get());
    level.m_bRepeat = 1;
    *m_pWork = level;
    // Phase and step are set to match the working case; OnDestroy returns both to the values found
    // on opening.
    data.m_nState = m_nPhase;
    data.m_nActiveStep = m_nStep;
    return true;
}

void CCalcArcTansuiInfoDlg::OnDetail()
{
    if (!PrepareWork())
        return;
    CCalcSafetyRateDlg dlg(this);
    dlg.SetCase(m_pWork, m_pCl);
    dlg.SetTansuiData(&m_pTansuiArc->GetTansuiData(), m_nPhase == 1);
    dlg.DoModal();
}

// The circles are handed over in the order of the list, so the selected row is also the index of
// the selected circle in arcs. The vector lives on the stack and is needed until DoModal returns.
void CCalcArcTansuiInfoDlg::OnPrint()
{
    if (!PrepareWork())
        return;
    std::vector<const arn::CRepMeshPoint*> arcs;
    for (int index : m_list)
        arcs.push_back(m_pStep->m_mesh->GetAt(index));
    CCalcRepeatPrint dlg(this);
    dlg.SetPrintData(SelectedRow(), &arcs, 1);
    dlg.SetQuake(m_pTansuiArc && m_pTansuiArc->GetQuake() ? 1 : 0);
    dlg.DoModal();
}

// Registers the circle straight from the mesh and does not need PrepareWork, so the working case
// is left alone.
void CCalcArcTansuiInfoDlg::OnRegister()
{
    const int row = SelectedRow();
    if (row < 0 || !m_pCl || !m_pStep->m_mesh)
        return;
    if (const arn::CRepMeshPoint* arc = m_pStep->m_mesh->GetAt(m_list[size_t(row)]))
        RegisterCircleAsSlipFace(*arc, *m_pCl, this);
}

// Builds the header and one line per listed circle, in the order on screen. A line has 10 fields,
// or 14 with an earthquake; an empty value still keeps its tab, so later fields stay under their
// headings. Without a mesh the text is the header alone.
CString CCalcArcTansuiInfoDlg::ClipboardText() const
{
    const bool si = m_bSIUnit != 0;
    CString text = CRepeatedArcTable::ClipboardHeader(m_bQuake ? 1 : 0, si);
    const arn::CRepMesh* mesh = m_pStep ? m_pStep->m_mesh.get() : nullptr;
    for (size_t row = 0; mesh && row < m_list.size(); ++row) {
        const arn::CRepMeshPoint& p = *mesh->GetAt(m_list[row]);
        CString line;
        line.Format(u"%d\t", int(row) + 1);
        line += CString(p.disp ? u"○\t" : u"\t");
        line += CalcArcTansuiInfoValue(p.xc, 33) + CString(u"\t") + CalcArcTansuiInfoValue(p.yc, 34) + CString(u"\t")
            + CalcArcTansuiInfoValue(p.r, 33) + CString(u"\t");
        for (int q = 0; q < (m_bQuake ? 2 : 1); ++q) {
            if (q == 1)
                line += CString(u"\t");
            line += CalcArcTansuiInfoValue(p.S[q], 28) + CString(u"\t") + CalcArcTansuiInfoValue(p.T[q], 29)
                + CString(u"\t");
            line += (CalcArcTansuiInfoFsShown(p.fs[q]) ? CalcArcTansuiInfoValue(p.fs[q], 13) : CString())
                + CString(u"\t");
            line += CalcArcTansuiInfoPrShown(p.pr[q]) ? CalcArcTansuiInfoValue(p.pr[q], 25) : CString();
            // The depth follows the normal values, as in the grid. The tab in front of the seismic
            // group is added at the start of the next pass, so a line without an earthquake ends
            // with the depth.
            if (q == 0)
                line += CString(u"\t") + CalcArcTansuiInfoFixed(p.depth);
        }
        text += line + CString(u"\n");
    }
    return text;
}

void CCalcArcTansuiInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"繰り返し円弧一覧"));
    t.SetSize(423, 251);
    QWidget* frame = t.Add(IDC_LIST, ControlKind::Custom, CString(), 0, 7, 7, 409, 196);
    auto* layout = new QVBoxLayout(frame); // owned by the frame
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new QTableWidget(0, kColumns, frame); // owned by the frame
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be typed into; the display column changes through OnCellClick or the two all-on
    // and all-off buttons.
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->verticalHeader()->setDefaultSectionSize(18);
    m_pGrid->horizontalHeader()->setDefaultSectionSize(64);
    layout->addWidget(m_pGrid);
    // The grid is the context object of these connections, so they end with it and no handler is
    // called for a destroyed grid.
    QObject::connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionClicked, m_pGrid,
        [this](int column) { OnHeaderClick(column); });
    QObject::connect(
        m_pGrid.data(), &QTableWidget::cellClicked, m_pGrid, [this](int row, int column) { OnCellClick(row, column); });
    QObject::connect(
        m_pGrid.data(), &QTableWidget::currentCellChanged, m_pGrid, [this](int row, int, int previousRow, int) {
            // The signal also comes when only the column changes; the circle is then the same and
            // needs no new selection or redraw.
            if (row != previousRow)
                OnActiveRow(row);
        });

    t.Add(IDC_SHOW_LABEL, ControlKind::Static, CString(u"表示 ："), SS_LEFT, 7, 210, 30, 10);
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 38, 208, 40, 13);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 82, 208, 40, 13);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細情報"), WS_TABSTOP, 7, 230, 60, 14);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 71, 230, 60, 14);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"コピー"), WS_TABSTOP, 135, 230, 40, 14);
    t.Add(IDC_REGISTER, ControlKind::PushButton, CString(u"すべり面登録"), WS_TABSTOP, 179, 230, 64, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 366, 230, 50, 14);
}

BOOL CCalcArcTansuiInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* copy = GetDlgItem(IDC_COPY))
        if (QWidget* w = CWidgetPeer::WidgetOf(copy))
            w->setToolTip(QStringLiteral("データをクリップボードにコピー"));
    // Copied once, before any button can call PrepareWork. Details or printing may replace the
    // working case several times, and this copy still holds the caller's state.
    if (m_pWork)
        m_pSavedWork = std::make_unique<arn::CCase>(*m_pWork);
    if (m_pTansuiArc) {
        m_nSavedState = m_pTansuiArc->GetTansuiData().m_nState;
        m_nSavedActive = m_pTansuiArc->GetTansuiData().m_nActiveStep;
    }
    if (m_pGrid) {
        const bool si = m_bSIUnit != 0;
        QStringList headers {QStringLiteral("表示"), QStringLiteral("中心X"), QStringLiteral("中心Y"),
            QStringLiteral("半径"), QStringLiteral("常時\nすべり\n抵抗力\n(tf/m)"),
            QStringLiteral("常時\nすべり力\n(tf/m)"), QStringLiteral("常時\n安全率"),
            QStringLiteral("常時\n抑止力\n(tf/m)"), QStringLiteral("最大\n深度\n(m)"),
            QStringLiteral("地震時\nすべり\n抵抗力\n(tf/m)"), QStringLiteral("地震時\nすべり力\n(tf/m)"),
            QStringLiteral("地震時\n安全率"), QStringLiteral("地震時\n抑止力\n(tf/m)")};
        // These are the force columns. Columns 6 and 11 hold safety factors, which have no unit,
        // and only the header text is changed here.
        if (si)
            for (int c : {4, 5, 7, 9, 10, 12})
                headers[c].replace(QStringLiteral("(tf/m)"), QStringLiteral("(kN/m)"));
        m_pGrid->setHorizontalHeaderLabels(headers);
    }
    {
        CWaitCursor wait;
        // The first order is by safety factor and has to be set before FillRows, which takes the
        // rows straight from the list. The remembered column directions are not touched by it.
        if (m_pStep && m_pStep->m_mesh)
            m_pStep->m_mesh->SortSerial(m_list, arn::CRepMesh::kByFs, false);
        FillRows();
        if (m_pGrid && !m_list.empty()) {
            m_pGrid->setCurrentCell(0, 0);
            OnActiveRow(0);
        }
    }
    // An empty list disables the buttons that work on circles; the close button is not among them
    // and stays usable.
    const BOOL any = m_list.empty() ? FALSE : TRUE;
    for (int id :
        {int(IDC_ALL_ON), int(IDC_ALL_OFF), int(IDC_DETAIL), int(IDC_PRINT), int(IDC_COPY), int(IDC_REGISTER)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(any);
    RedrawView();
    return TRUE;
}

// Undoes what PrepareWork changed, so the caller goes on with its own case and active level.
// Without this the ponded-slope dialog would register a new case from a copy of the last circle
// shown in detail or printed.
void CCalcArcTansuiInfoDlg::OnDestroy()
{
    if (m_pWork && m_pSavedWork)
        *m_pWork = *m_pSavedWork;
    if (m_pTansuiArc) {
        m_pTansuiArc->GetTansuiData().m_nState = m_nSavedState;
        m_pTansuiArc->GetTansuiData().m_nActiveStep = m_nSavedActive;
    }
    CDialog::OnDestroy();
}
