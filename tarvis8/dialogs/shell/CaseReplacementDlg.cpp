/*
 * Reorders its own lists of the cases and hands the result back as positions, leaving the caller's
 * array as it is. Init fills parallel lists by row, MoveUp and MoveDown swap entries in them, and
 * Finish turns the outcome into new positions for the caller to read after IDOK. Init must run
 * before the dialog opens, because OnInitDialog sizes the grid from the names. Rows are 1-based in
 * the public methods and 0-based in the lists and the grid. A change of the grid's current cell
 * drives SetButtons, which refreshes preview, buttons and information.
 */
#include "dialogs/shell/CaseReplacementDlg.h"

#include "app/SiteState.h"
#include "framework/DC.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/ViewInf.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

CCaseReplacementDlg::CCaseReplacementDlg()
    : CDialog(IDD, nullptr)
{
}

CCaseReplacementDlg::~CCaseReplacementDlg() = default;

// m_start[i] begins as i and travels with its row, so it later tells where the row came from. The
// case pointers are borrowed: they must be non-null and outlive the dialog. A null array gives an
// empty list.
void CCaseReplacementDlg::Init(const CCasePtrArray* cases, arn::CConditionList* cl)
{
    m_pConditionList = cl;
    m_start.clear();
    m_names.clear();
    m_kinds.clear();
    m_cases.clear();
    if (!cases)
        return;
    for (size_t i = 0; i < cases->size(); ++i) {
        arn::CCase* c = (*cases)[i];
        m_start.push_back(int(i));
        m_names.push_back(c->GetCaseName());
        m_kinds.push_back(c->IsRepeatCaseSetting() ? CString(u"繰返し円弧") : CString(u"指定すべり"));
        m_cases.push_back(c);
    }
}

// The four lists describe the same rows, so they have to be swapped together; one left out would
// pair a name with another case.
void CCaseReplacementDlg::Swap(int a, int b)
{
    std::swap(m_names[size_t(a)], m_names[size_t(b)]);
    std::swap(m_kinds[size_t(a)], m_kinds[size_t(b)]);
    std::swap(m_start[size_t(a)], m_start[size_t(b)]);
    std::swap(m_cases[size_t(a)], m_cases[size_t(b)]);
}

// Row 1 and rows outside the list are ignored. Row 3, for example, swaps indexes 1 and 2.
void CCaseReplacementDlg::MoveUp(int row)
{
    if (row > 1 && row <= int(m_names.size()))
        Swap(row - 2, row - 1);
}

void CCaseReplacementDlg::MoveDown(int row)
{
    if (row >= 1 && row < int(m_names.size()))
        Swap(row - 1, row);
}

int CCaseReplacementDlg::Finish(int activeRow)
{
    bool changed = false;
    // Compares the final order with the original, so moves that cancel out count as no change.
    for (size_t i = 0; i < m_start.size(); ++i)
        changed = changed || m_start[i] != int(i);
    if (!changed)
        return IDCANCEL;
    // Inverts m_start, which maps new index to old, into a map from old index to new. With m_start
    // {2, 0, 1} the positions become {1, 2, 0}: the case that was first is now second.
    m_newPositions.assign(m_start.size(), 0);
    for (size_t i = 0; i < m_start.size(); ++i)
        m_newPositions[size_t(m_start[i])] = int(i);
    m_nSelectedRow = activeRow;
    SetGenbaModified(TRUE);
    return IDOK;
}

// Returns five texts even for a row outside the list or without a condition list, because
// SetButtons indexes 0 to 4 without checking.
std::vector<CString> CCaseReplacementDlg::InfoTexts(int row) const
{
    std::vector<CString> texts(5);
    if (row < 1 || row > int(m_cases.size()) || !m_pConditionList)
        return texts;
    const arn::CCase& c = *m_cases[size_t(row - 1)];
    texts[0] = c.GetCaseName();
    // The first argument picks the kind of element: 0 terrain, 3 slip surface, 2 water level. A
    // null slip surface is shown as repeated arcs.
    const arn::CShape* terrain = c.GetActiveShape(0, *m_pConditionList);
    texts[1] = terrain ? terrain->GetName() : CString();
    const arn::CShape* slip = c.GetActiveShape(3, *m_pConditionList);
    texts[2] = slip ? slip->GetName() : CString(u"(繰返し円弧)");
    const arn::CShape* water = c.GetActiveShape(2, *m_pConditionList);
    texts[3] = water ? water->GetName() : CString(u"(水位なし)");
    const int loads = c.GetActiveKajuCount(*m_pConditionList);
    if (loads > 0)
        texts[4].Format(u"考慮(%d)", loads);
    else
        texts[4] = CString(u"なし");
    return texts;
}

void CCaseReplacementDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ケース順番の入れ替え"));
    t.SetSize(330, 200);
    t.Add(IDC_CASES, ControlKind::Custom, CString(), WS_TABSTOP, 7, 7, 160, 160);
    t.Add(IDC_UP, ControlKind::PushButton, CString(u"▲ 上へ"), WS_TABSTOP, 172, 7, 50, 14);
    t.Add(IDC_DOWN, ControlKind::PushButton, CString(u"▼ 下へ"), WS_TABSTOP, 172, 25, 50, 14);
    t.Add(IDC_INFO, ControlKind::Custom, CString(), 0, 172, 45, 151, 80);
    t.Add(IDC_PREVIEW, ControlKind::Static, CString(), 0, 172, 128, 151, 44);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), WS_TABSTOP, 216, 178, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 273, 178, 50, 14);
}

BOOL CCaseReplacementDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto host = [this](int id) {
        QWidget* w = CWidgetPeer::WidgetOf(GetDlgItem(id));
        if (w) {
            auto* layout = new QVBoxLayout(w); // owned by the host
            layout->setContentsMargins(0, 0, 0, 0);
        }
        return w;
    };
    if (QWidget* w = host(IDC_CASES)) {
        m_grid = new QTableWidget(int(m_names.size()), 2, w); // owned by the host
        m_grid->setObjectName(QStringLiteral("cases"));
        m_grid->setHorizontalHeaderLabels({QStringLiteral("ケース名"), QStringLiteral("計算方法")});
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
        w->layout()->addWidget(m_grid);
        // Qt reports row -1 when no cell is current; that is skipped, and other rows are turned
        // into 1-based ones.
        QObject::connect(m_grid, &QTableWidget::currentCellChanged, m_grid, [this](int row, int, int, int) {
            if (row >= 0)
                SetButtons(row + 1);
        });
    }
    if (QWidget* w = host(IDC_INFO)) {
        m_info = new QTableWidget(5, 1, w); // owned by the host
        m_info->setHorizontalHeaderLabels({QStringLiteral("選択ケース情報")});
        m_info->setVerticalHeaderLabels({QStringLiteral("ケース名"), QStringLiteral("地形"), QStringLiteral("すべり面"),
            QStringLiteral("水位"), QStringLiteral("荷重")});
        m_info->horizontalHeader()->setStretchLastSection(true);
        m_info->verticalHeader()->setDefaultSectionSize(m_info->fontMetrics().height() + 2);
        m_info->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w->layout()->addWidget(m_info);
    }
    SetCommandHandler(IDC_UP, [this] {
        const int r = ActiveRow();
        MoveUp(r);
        ShowRows();
        // The moved case is now on row r - 1, which is grid index r - 2. Making it current lets
        // repeated clicks carry the same case further, and the signal updates the buttons.
        if (m_grid && r > 1)
            m_grid->setCurrentCell(r - 2, 0);
    });
    SetCommandHandler(IDC_DOWN, [this] {
        const int r = ActiveRow();
        MoveDown(r);
        ShowRows();
        if (m_grid && r < int(m_names.size()))
            m_grid->setCurrentCell(r, 0);
    });
    ShowRows();
    if (m_grid && !m_names.empty())
        m_grid->setCurrentCell(0, 0);
    // Needed for an empty list, where no cell becomes current and no signal comes: both buttons
    // are then disabled.
    SetButtons(1);
    return TRUE;
}

// 0 means no row: currentRow is -1 without a current cell, and the grid may not exist.
int CCaseReplacementDlg::ActiveRow() const { return m_grid ? m_grid->currentRow() + 1 : 0; }

void CCaseReplacementDlg::ShowRows()
{
    if (!m_grid)
        return;
    for (int r = 0; r < int(m_names.size()); ++r) {
        m_grid->setItem(r, 0, new QTableWidgetItem(QString(m_names[size_t(r)]))); // owned by the grid
        m_grid->setItem(r, 1, new QTableWidgetItem(QString(m_kinds[size_t(r)]))); // owned by the grid
        for (int c = 0; c < 2; ++c)
            m_grid->item(r, c)->setBackground(QColor(0xFF, 0xFF, 0xB0));
    }
}

void CCaseReplacementDlg::DrawPreview(int row)
{
    auto* label = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_PREVIEW)));
    if (!label)
        return;
    const QSize size = label->size().expandedTo(QSize(40, 40));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (row >= 1 && row <= int(m_cases.size()) && m_pConditionList) {
        CDC dc;
        dc.AttachImage(&image);
        arn::ViewInf view;
        view.m_ptLT = CPoint(0, 0);
        view.m_ptRB = CPoint(size.width(), size.height());
        // The margin is a share of the shorter side that comes to 30 pixels: a 300 by 120 image
        // gives 30 / 120 = 0.25.
        view.m_marginRate = 30.0 / std::max(1, std::min(size.width(), size.height()));
        if (view.CalcScale(*m_pConditionList)) {
            m_pConditionList->Draw(&dc, view, m_cases[size_t(row - 1)]);
            view.DispGrid(&dc, *m_pConditionList);
        }
    }
    label->setPixmap(QPixmap::fromImage(image));
}

void CCaseReplacementDlg::SetButtons(int row)
{
    DrawPreview(row);
    const int n = int(m_names.size());
    if (CWnd* up = GetDlgItem(IDC_UP))
        up->EnableWindow(n > 1 && row > 1 ? TRUE : FALSE);
    if (CWnd* down = GetDlgItem(IDC_DOWN))
        down->EnableWindow(n > 1 && row < n ? TRUE : FALSE);
    if (m_info) {
        const std::vector<CString> texts = InfoTexts(row);
        for (int i = 0; i < 5; ++i)
            m_info->setItem(i, 0, new QTableWidgetItem(QString(texts[size_t(i)]))); // owned by the grid
    }
}

// An unchanged order ends with IDCANCEL, so the caller sees the same result as for Cancel and has
// nothing to apply.
void CCaseReplacementDlg::OnOK() { EndDialog(Finish(ActiveRow())); }

BOOL CCaseReplacementDlg::PreTranslateMessage(MSG* msg)
{
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        // Enter never presses OK; in the grid it stays with the grid.
        if (m_grid && m_grid->hasFocus())
            return FALSE;
        NextDlgCtrl();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
