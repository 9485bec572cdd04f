#include "dialogs/result/CalcSafetyRateDlg.h"

#include "framework/WaitCursor.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"

#include <QBrush>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QTableWidget* CalcSafetyRateSheet(QWidget* frame, int rows, int columns)
{
    auto* layout = new QVBoxLayout(frame); // owned by the frame
    layout->setContentsMargins(0, 0, 0, 0);
    auto* sheet = new QTableWidget(rows, columns, frame); // owned by the frame
    sheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sheet->verticalHeader()->hide();
    sheet->verticalHeader()->setDefaultSectionSize(18);
    layout->addWidget(sheet);
    return sheet;
}

void CalcSafetyRateSet(QTableWidget* sheet, int row, int column, const CString& text, Qt::Alignment align)
{
    auto* item = new QTableWidgetItem(QString(text)); // owned by the sheet
    item->setTextAlignment(align | Qt::AlignVCenter);
    sheet->setItem(row, column, item);
}

const CString kCalcSafetyRateNone(u"---");

} // namespace

CCalcSafetyRateDlg::CCalcSafetyRateDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CCalcSafetyRateDlg::~CCalcSafetyRateDlg() = default;

void CCalcSafetyRateDlg::SetCase(arn::CCase* c, const arn::CConditionList* cl)
{
    m_pCase = c;
    m_pCl = cl;
}

CString CCalcSafetyRateDlg::ValueText(double value, int item)
{
    if (value <= -9e32)
        return (item == 3 || item == 10 || item == 11) ? kCalcSafetyRateNone : CString(u"########");
    if ((item == 13 && !(value > 0 && value < 100000)) || (item == 25 && !(value > -100000 && value < 100000)))
        return CString(u"########");
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(value, item), item);
}

CString CCalcSafetyRateDlg::MakeCaption() const
{
    if (!m_pCase)
        return CString();
    CString caption;
    if (m_bRainfall)
        caption.Format(u"詳細情報 (浸透流解析 : %s)", arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    else
        caption.Format(u"詳細情報 (%s : %s)", m_pCase->GetCaseName(), arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    return caption;
}

std::array<CCalcSafetyRateDlg::Row, CCalcSafetyRateDlg::kRows> CCalcSafetyRateDlg::MakeValues() const
{
    std::array<Row, kRows> rows;
    if (!m_pCase || !m_pCl)
        return rows;
    const bool si = arn::CUnitFilter::IsEnableSIUnit() != 0;
    const CString force(si ? u"kN/m" : u"tf/m");
    const int formula = m_pCase->m_nCalcType;
    const bool f0 = formula == arn::CCase::kJanbu || formula == arn::CCase::kShinJanbu;
    const bool seepage = formula == arn::CCase::kJanbu && m_pCase->m_nJanbuType == 1;
    const bool bishopJanbu = m_pCase->IsCalcBishopJanbu();
    const struct
    {
        const char16_t* text;
        const char16_t* symbol;
        CString unit;
        int item;
    } labels[kRows] = {
        {u"安全率", u"Fs", CString(), 13},
        {u"計画安全率", u"p.Fs", CString(), 14},
        {u"必要抑止力", u"Pr", force, 25},
        {u"逆算値", u"C", CString(si ? u"kN/㎡" : u"tf/㎡"), 3},
        {u"逆算値", u"φ", CString(u"°"), 10},
        {u"逆算値", u"tanφ", CString(), 11},
        {u"すべり面長", u"L", CString(u"ｍ"), 22},
        {u"スライス面積", u"A", CString(u"㎡"), 1},
        {u"すべり力", u"T", force, 29},
        {u"すべり抵抗力", u"S", force, 28},
        {f0 ? u"修正係数" : u"法線力", f0 ? u"f0" : u"N", f0 ? CString() : force, f0 ? 9 : 24},
        {seepage ? u"浸透水圧" : u"間隙水圧", seepage ? u"P" : u"U", force, 31},
        {u"すべり抵抗力(Pr用)", u"S(Pr)", force, 28},
    };
    for (int r = 0; r < kRows; ++r) {
        rows[size_t(r)].text = CString(labels[r].text);
        rows[size_t(r)].symbol = CString(labels[r].symbol);
        rows[size_t(r)].unit = labels[r].unit;
    }
    rows[12].shown = bishopJanbu;

    // The calculation works on a copy: the driver writes its results into
    // the case it is given.
    arn::CCase work(*m_pCase);
    arn::CSliceList list;
    double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
    std::array<double, 2> prS {-9e32, -9e32};
    double c = -9e32, phi = -9e32;
    {
        CWaitCursor wait;
        arn::CCalcDriver driver;
        driver.SetDataPtr(&work, m_pCl);
        driver.CreateCalc(work);
        if (!work.IsRepeatCaseSetting()) {
            c = m_pCl->GetC(work.GetCFID());
            phi = m_pCl->GetF(work.GetCFID());
        }
        driver.KeisanFsPr(fs, fsq, pr, prq, work.m_PFs[0], work.m_PFs[1], &list);
        if (bishopJanbu) {
            arn::CSliceList normal, seismic;
            if (driver.KeisanFixNaToGetS(normal, seismic) == arn::kCalcOk) {
                prS[0] = normal.GetTotalS();
                prS[1] = seismic.GetTotalSe();
            }
        }
    }
    const double tanPhi = phi > -9e32 ? std::tan(phi / 180.0 * 3.1415926536) : -9e32;
    const int quake = work.GetQuake();
    for (int state = 0; state < 2; ++state) {
        const bool off = state == 0 ? quake == 2 : quake == 0;
        const double pfs = work.m_PFs[size_t(state)];
        const std::array<double, kRows> values {state ? fsq : fs, pfs, state ? prq : pr, c, phi, tanPhi,
            list.GetTotalL(), list.GetTotalA(), state ? list.GetTotalTTe() : list.GetTotalT(),
            state ? list.GetTotalSe() : list.GetTotalS(),
            f0 ? list.m_f0 : (state ? list.GetTotalNNe() : list.GetTotalN()),
            seepage ? list.GetTotalP() : list.GetTotalU(), prS[size_t(state)]};
        for (int r = 0; r < kRows; ++r) {
            CString& cell = rows[size_t(r)].cells[size_t(state)];
            if (off || ((r == 1 || r == 2 || r == 12) && pfs <= -9e32))
                cell = kCalcSafetyRateNone;
            else
                cell = ValueText(values[size_t(r)], labels[r].item);
        }
    }
    return rows;
}

void CCalcSafetyRateDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"詳細情報"));
    t.SetSize(330, 300);
    t.Add(IDC_CASE_LABEL, ControlKind::Static, CString(u"ケース情報"), SS_LEFT, 7, 7, 100, 10);
    m_pCaseSheet = CalcSafetyRateSheet(t.Add(IDC_CASE, ControlKind::Custom, CString(), 0, 7, 19, 316, 34), 1, 5);
    t.Add(IDC_VALUE_LABEL, ControlKind::Static, CString(u"設定値・計算値"), SS_LEFT, 7, 59, 100, 10);
    m_pValueSheet
        = CalcSafetyRateSheet(t.Add(IDC_VALUES, ControlKind::Custom, CString(), 0, 7, 71, 316, 204), kRows, 6);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 273, 280, 50, 14);
}

BOOL CCalcSafetyRateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pCase || !m_pCl)
        return TRUE;
    // The rounding switch as the dialog found it.
    const int rounding = arn::CUnitFilter::IsEnableRoundValue();
    SetWindowText(MakeCaption());
    if (m_pCaseSheet) {
        m_pCaseSheet->setHorizontalHeaderLabels({QStringLiteral("ケース名"), QStringLiteral("地形"),
            QStringLiteral("すべり面"), QStringLiteral("水位"), QStringLiteral("荷重")});
        m_pCaseSheet->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        const arn::CShape* terrain = m_pCase->GetActiveShape(0, *m_pCl);
        const arn::CShape* slip = m_pCase->GetActiveShape(3, *m_pCl);
        const arn::CShape* water = m_pCase->GetActiveShape(2, *m_pCl);
        const CString none(u"なし");
        const Qt::Alignment left = Qt::AlignLeft;
        CalcSafetyRateSet(m_pCaseSheet, 0, 0, m_pCase->GetCaseName(), left);
        CalcSafetyRateSet(m_pCaseSheet, 0, 1, terrain ? terrain->GetName() : CString(), left);
        CalcSafetyRateSet(m_pCaseSheet, 0, 2, slip ? slip->GetName() : none, left);
        CalcSafetyRateSet(m_pCaseSheet, 0, 3, water ? water->GetName() : none, left);
        CalcSafetyRateSet(m_pCaseSheet, 0, 4, CString(m_pCase->GetActive(4) >= 0 ? u"あり" : u"なし"), left);
    }
    if (m_pValueSheet) {
        m_pValueSheet->setHorizontalHeaderLabels(
            {QString(), QStringLiteral("説明"), QStringLiteral("記号"), QStringLiteral("単位"),
                m_bRainfall ? QStringLiteral("降雨時") : QStringLiteral("常時"), QStringLiteral("地震時")});
        const std::array<Row, kRows> rows = MakeValues();
        const std::array<const char16_t*, kRows> groups {u"安全率", u"抑止力", u"", u"逆算区間の", u"すべり面強度", u"",
            u"合計参考値", u"", u"", u"", u"", u"", u""};
        const int quake = m_pCase->GetQuake();
        for (int r = 0; r < kRows; ++r) {
            const Row& row = rows[size_t(r)];
            CalcSafetyRateSet(m_pValueSheet, r, 0, CString(groups[size_t(r)]), Qt::AlignLeft);
            CalcSafetyRateSet(m_pValueSheet, r, 1, row.text, Qt::AlignLeft);
            CalcSafetyRateSet(m_pValueSheet, r, 2, row.symbol, Qt::AlignHCenter);
            CalcSafetyRateSet(m_pValueSheet, r, 3, row.unit, Qt::AlignHCenter);
            for (int state = 0; state < 2; ++state) {
                const CString& cell = row.cells[size_t(state)];
                CalcSafetyRateSet(m_pValueSheet, r, 4 + state, cell,
                    cell == kCalcSafetyRateNone || cell == CString(u"########") ? Qt::AlignHCenter : Qt::AlignRight);
                const bool grey = state == 0 ? quake == 2 : quake == 0;
                if (grey)
                    m_pValueSheet->item(r, 4 + state)->setBackground(QBrush(QColor(208, 208, 208)));
            }
            m_pValueSheet->setRowHidden(r, !row.shown);
        }
        m_pValueSheet->resizeColumnsToContents();
    }
    arn::CUnitFilter::EnableRoundValue(rounding);
    return TRUE;
}
