// The slope program's whole job through its windows: a new site, two cases
// typed in, the designated slip, the repeated arcs, the anchor check over
// them and the C-φ back-calculation, the site saved, closed and reopened.
// Every number a dialog shows is the one the calculation gives the saved
// records.
#include "SlopeJob.h"

#include "../../tarvis8/frame/FsResultFile.h"

#include "../../tarvis8/view/ArcReverseScript.h"
#include "app/OutsideProgram.h"
#include "dialogs/calc/CalcArcReverseDlg.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "dialogs/calc/CalcReverseDlg.h"
#include "dialogs/input/InputBaseDlg.h"
#include "dialogs/print/ArcAnchorPrintDlg.h"
#include "dialogs/print/ArcReversePrintDlg.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "dialogs/input/InputExtOverloadSubDlg.h"
#include "dialogs/input/InputNewDataDlg.h"
#include "dialogs/input/InputOverloadDlg.h"
#include "dialogs/input/InputSlideFaceStrengthDlg.h"
#include "dialogs/input/InputTisoPropListDlg.h"
#include "dialogs/input/InputTreeDataDlg.h"
#include "dialogs/input/InputWnd.h"
#include "dialogs/input/IwBaseWnd.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "dialogs/shell/NewCaseDlg.h"
#include "cad/CadExport2Dlg.h"
#include "cad/SaftyDanmenCad2Dlg.h"
#include "report/PreviewDlg.h"
#include "common/DxfDump.h"
#include "common/SfcReader.h"
#include "framework/ui/print/PrintInfo.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arncalc/ArcSetDlg.h"
#include "outside/ui/arncalc/CalcSelectRepeatDlg.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/slicekernel/Slices.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/ui/arnplan/TaisakuFlows.h"
#include "outside/ui/arninput/CreatePolygonDlg.h"
#include "outside/ui/arninput/GridCell.h"
#include "workspace/WorkspaceWnd.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QFile>
#include <QMouseEvent>
#include <QTableWidget>
#include <QLineEdit>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <map>

#include <unistd.h>

namespace {

QByteArray SlopeJobRead(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sums of the slice formula over one circle of a centre range, for
// the normal (0) and the seismic (1) state, from the circle's slices as the
// search cuts them.
struct SlopeJobSums
{
    double S[2] = {0, 0}, T[2] = {0, 0};
    int slices = 0;
};

SlopeJobSums SlopeJobCircleSums(const arn::CArcSetRadius& range, const arn::CRepMeshPoint& p, double kh)
{
    arn::CArcSetRadius one = range;
    one.m_x0 = one.m_x1 = p.xc;
    one.m_y0 = one.m_y1 = p.yc;
    one.m_r0 = one.m_r1 = p.r;
    one.m_nx = one.m_ny = one.m_nr = 1;
    SlopeJobSums sums;
    const bool nu0 = arn::CCase::GetNU0() != 0;
    one.Calculate(1, [&](const arn::CArcCircleCalc& k, arn::CRepMeshPoint&) {
        for (const slicekernel::SliceData& d : k.ws.slices) {
            ++sums.slices;
            for (int q = 0; q < 2; ++q) {
                const double w = d.W + d.Q + (q ? d.Qe : d.Qn);
                const double h = q ? kh * w : 0.0;
                const double n = w * d.cosA - d.u * d.l - h * d.sinA;
                sums.S[q] += d.c * d.l + (nu0 && n < 0 ? 0.0 : n) * d.tanPhi;
                sums.T[q] += w * d.sinA + h * d.cosA;
            }
        }
    });
    return sums;
}

// The first row of the list of circles with anchors in a report's layout
// text, by column: the row numbered 1 after the list's title, whose columns
// the paper and the Word report order each their own way. Empty without the
// title or a row.
std::map<QString, QString> SlopeJobAnchorListFirstRow(const QString& text, bool word)
{
    static const QStringList paper
        = {"No", "Xc", "Yc", "R", "FsN", "PrN", "FsQ", "PrQ", "Depth", "ancFsN", "ancFsQ", "Pcos", "Psin"};
    static const QStringList inWord
        = {"No", "Xc", "Yc", "R", "FsN", "PrN", "ancFsN", "FsQ", "PrQ", "ancFsQ", "Pcos", "Psin", "Depth"};
    const QStringList& names = word ? inWord : paper;
    const qsizetype head = text.indexOf(QStringLiteral("アンカー力を考慮した繰り返し円弧計算結果"));
    std::map<QString, QString> row;
    if (head < 0)
        return row;
    for (const QString& line : text.mid(head).split(u'\n')) {
        const QStringList cells = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (cells.size() != names.size() || cells.front() != QStringLiteral("1"))
            continue;
        for (qsizetype i = 0; i < names.size(); ++i)
            row[names[i]] = cells[i];
        break;
    }
    return row;
}

CString SlopeJobValue(double v, int code)
{
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, code), code);
}

class SlopeJob : public SlopeJobTest
{
protected:
    // A right click on a tree's item and the line of its context menu.
    static void ContextMenu(QTreeWidget* tree, QTreeWidgetItem* item, const char16_t* line)
    {
        SCOPED_TRACE("context menu > " + QString::fromUtf16(line).toStdString());
        bool found = false;
        const CMenu::PopupHandler previous = CMenu::SetPopupHandler([&](const CMenu& menu, int, int) -> UINT {
            for (const CMenu::Item& i : menu.Items())
                if (i.text == CString(line) && !(i.flags & (MF_GRAYED | MF_DISABLED))) {
                    found = true;
                    return i.id;
                }
            return 0;
        });
        QWidget* port = tree->viewport();
        const QPoint at = tree->visualItemRect(item).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, port->mapToGlobal(at));
        QApplication::sendEvent(port, &e);
        CMenu::SetPopupHandler(previous);
        DispatchPostedMessages();
        ASSERT_TRUE(found) << "no such line, or disabled";
    }
    // A click with the left button at a point of a widget.
    static void ClickAt(QWidget* widget, const QPoint& at)
    {
        ASSERT_NE(widget, nullptr);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &e);
        }
    }
    // A click in the middle of a table's cell.
    static void ClickCell(QTableWidget* table, int row, int col)
    {
        ClickAt(table->viewport(), table->visualRect(table->model()->index(row, col)).center());
    }
    // The print dialog's answer that prints into a PDF file.
    static CPrintDialog::Handler PrintInto(const QString& pdf)
    {
        return [pdf](CPrintDialog& d) -> intptr_t {
            d.Printer()->setOutputFormat(QPrinter::PdfFormat);
            d.Printer()->setOutputFileName(pdf);
            return IDOK;
        };
    }
    static void Enter(CDialog& d, int id, const QString& text)
    {
        testsupport::WindowDriver w(d);
        qobject_cast<QLineEdit*>(w.Control(id))->clear();
        w.Type(id, text);
        w.Key(id, Qt::Key_Return);
    }

    // A new site with its names and the range of its section drawing typed
    // into the site settings the command asks for.
    void NewSite()
    {
        SCOPED_TRACE("step: 新規の現場作成");
        Answer({{CInputNewDataDlg::IDD, [](CDialog& d) {
                     using N = CInputNewDataDlg;
                     testsupport::WindowDriver w(d);
                     for (auto [id, text] : {std::pair {int(N::IDC_SITE), u"北山地区"}, {N::IDC_LINE, u"A測線"},
                              {N::IDC_X1, u"-10"}, {N::IDC_X2, u"70"}, {N::IDC_Y1, u"-5"}, {N::IDC_Y2, u"45"}}) {
                         w.Focus(id);
                         qobject_cast<QLineEdit*>(w.Control(id))->clear();
                         w.Type(id, QString::fromUtf16(text));
                     }
                     d.SendMessage(WM_COMMAND, IDOK, 0);
                 }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"新規の現場作成(&N)"}));
        m_script = nullptr;
        ASSERT_EQ(Docs().size(), 1u);
        ASSERT_EQ(Cl().GetShapeSize(0), 0);
        ASSERT_EQ(Cl().m_siteName, CString(u"北山地区"));
        ASSERT_EQ(Cl().m_lineName, CString(u"A測線"));
        ASSERT_EQ(Cl().m_xMin, -10.0);
        ASSERT_EQ(Cl().m_yMax, 45.0);
    }

    // The section on the input screen: a slope falling to the right, one
    // stratum line under it, a water level, a slip face and a strip load on
    // the crest.
    void TypeSection()
    {
        SCOPED_TRACE("step: 入力データウィンドウ");
        m_frame->ActivateCaseAt(0);
        ASSERT_NO_FATAL_FAILURE(Menu({u"作成(&M)", u"地形の新規入力"}));
        ASSERT_NO_FATAL_FAILURE(TypePoints(0, {{u"0", u"20"}, {u"20", u"20"}, {u"40", u"5"}, {u"60", u"5"}}));
        ASSERT_NO_FATAL_FAILURE(Menu({u"作成(&M)", u"地層線の新規入力"}));
        ASSERT_NO_FATAL_FAILURE(TypePoints(1, {{u"0", u"12"}, {u"60", u"0"}}));
        ASSERT_NO_FATAL_FAILURE(Menu({u"作成(&M)", u"水位の新規入力"}));
        ASSERT_NO_FATAL_FAILURE(TypePoints(2, {{u"0", u"14"}, {u"60", u"2"}}));
        ASSERT_NO_FATAL_FAILURE(Menu({u"作成(&M)", u"すべり面の新規入力"}));
        ASSERT_NO_FATAL_FAILURE(TypePoints(3, {{u"12", u"20"}, {u"25", u"9"}, {u"45", u"5"}}));
        // The slip face takes the strata's strength on every segment, from
        // its first row's strength button.
        Answer({{CInputSlideFaceStrengthDlg::IDD, [](CDialog& d) {
                     d.CheckDlgButton(CInputSlideFaceStrengthDlg::IDC_APPLY_ALL, 1);
                     d.SendMessage(WM_COMMAND, CInputSlideFaceStrengthDlg::IDC_STRATUM, 0);
                 }}});
        m_frame->GetInputWnd().GetGrid(3)->Grid().UserPress(4, 1);
        m_script = nullptr;
        ASSERT_EQ(static_cast<arn::CSpSlideFace*>(Cl().GetShape(3, 0))->GetStrengthType(1), 2);
        ASSERT_NO_FATAL_FAILURE(Menu({u"作成(&M)", u"荷重の新規入力"}));
        auto* page = dynamic_cast<CIwOverloadWnd*>(m_frame->GetInputWnd().GetPage(4));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->GetLoadDlg(), nullptr);
        CInputExtOverloadSubDlg& sub = page->GetLoadDlg()->SubPage();
        Enter(sub, CInputExtOverloadSubDlg::IDC_X1, QStringLiteral("4"));
        Enter(sub, CInputExtOverloadSubDlg::IDC_X2, QStringLiteral("14"));
        Enter(sub, CInputExtOverloadSubDlg::IDC_Q1, QStringLiteral("10"));
        Enter(sub, CInputExtOverloadSubDlg::IDC_Q2, QStringLiteral("10"));
        ASSERT_EQ(Cl().GetShapeSize(4), 1);
        ASSERT_TRUE(static_cast<arn::CSpOverLoad*>(Cl().GetShape(4, 0))->IsValidSettings());
        for (int kind : {0, 1, 2})
            ASSERT_EQ(Cl().GetShapeSize(kind), 1) << kind;
        ASSERT_EQ(Cl().GetShape(0, 0)->GetSize(), 4);
        ASSERT_EQ(Cl().GetShape(3, 0)->GetSize(), 3);
    }

    // The strata recognised and their soil values typed into the table.
    void RecogniseStrata()
    {
        SCOPED_TRACE("step: 地層の認識");
        ExpectBox(QStringLiteral("2個の地層を認識しました。"), IDOK);
        Answer({{arn::CCreatePolygonDlg::IDD, [](CDialog& d) { d.SendMessage(WM_COMMAND, IDOK, 0); }},
            {CInputTisoPropListDlg::IDD, [](CDialog& d) {
                 using T = CInputTisoPropListDlg;
                 CSpread7& grid = static_cast<T&>(d).Grid();
                 const char16_t* values[2][4] = {{u"18", u"19", u"25", u"10"}, {u"19", u"20", u"30", u"15"}};
                 const long cols[4] = {T::ColGammaT, T::ColGammaSat, T::ColPhi, T::ColC};
                 for (long row = 1; row <= 2; ++row)
                     for (int k = 0; k < 4; ++k)
                         EXPECT_TRUE(grid.UserEdit(cols[k], row, CString(values[row - 1][k]))) << row << " " << k;
                 d.SendMessage(WM_COMMAND, IDOK, 0);
             }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"作成(&M)", u"地層の認識"}));
        m_script = nullptr;
        ASSERT_EQ(Cl().GetStratumPropSize(), 2);
        for (int i = 0; i < 2; ++i) {
            const arn::CStratumProp* p = Cl().GetStratumProp(i);
            ASSERT_EQ(p->m_gammaT, 18.0 + i) << i;
            ASSERT_EQ(p->m_gammaSat, 19.0 + i) << i;
            ASSERT_EQ(p->m_phi, 25.0 + 5 * i) << i;
            ASSERT_EQ(p->m_c, 10.0 + 5 * i) << i;
        }
    }

    // A case through the new-case dialog (slip entry: 0 repeated arcs, 1
    // the slip face).
    void NewCase(const char16_t* name, int slipItem)
    {
        SCOPED_TRACE("step: ケースの新規作成 " + QString::fromUtf16(name).toStdString());
        const size_t before = Docs().size();
        Answer({{CNewCaseDlg::IDD, [=](CDialog& d) {
                     d.SetDlgItemText(CNewCaseDlg::IDC_NAME, CString(name));
                     static_cast<CComboBox*>(d.GetDlgItem(CNewCaseDlg::IDC_TERRAIN))->SetCurSel(0);
                     static_cast<CComboBox*>(d.GetDlgItem(CNewCaseDlg::IDC_SLIP))->SetCurSel(slipItem);
                     static_cast<CComboBox*>(d.GetDlgItem(CNewCaseDlg::IDC_WATER))->SetCurSel(1);
                     // The load is considered by a click on its choice cell.
                     auto* loads = d.Widget()->findChild<QTableWidget*>(QStringLiteral("loads"));
                     ASSERT_NE(loads, nullptr);
                     ClickCell(loads, 0, 1);
                     d.SendMessage(WM_COMMAND, IDOK, 0);
                 }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"ケース(&K)", u"ケースの新規作成"}));
        m_script = nullptr;
        ASSERT_EQ(Docs().size(), before + 1);
        arn::CCase* c = Docs().back()->GetCase();
        ASSERT_EQ(c->GetCaseName(), CString(name));
        ASSERT_EQ(c->IsRepeatCaseSetting(), slipItem == 0);
        ASSERT_TRUE(c->IsExistLoad(true, 0, Cl())) << "the case considers the load";
    }

    // The designated slip of case 1: the formula choice, then the result
    // sheet, whose Fs and Pr are the calculation's.
    void DesignatedSlip(SlopeJobShown& shown)
    {
        SCOPED_TRACE("step: 指定すべり計算");
        m_frame->ActivateCaseAt(1);
        bool chosen = false;
        CString fs, pr, name, listFs, listPr;
        Answer({{CCalcSelectExpansionDlg::IDD,
                    [&](CDialog& d) {
                        if (chosen) {
                            d.EndDialog(IDCANCEL);
                            return;
                        }
                        chosen = true;
                        // Both states, with the road cut's seismic coefficient.
                        EXPECT_EQ(d.IsDlgButtonChecked(CCalcSelectExpansionDlg::IDC_QUAKE_BOTH), BST_CHECKED);
                        testsupport::WindowDriver w(d);
                        w.Focus(CCalcSelectExpansionDlg::IDC_KH);
                        qobject_cast<QLineEdit*>(w.Control(CCalcSelectExpansionDlg::IDC_KH))->clear();
                        w.Type(CCalcSelectExpansionDlg::IDC_KH, QStringLiteral("0.15"));
                        d.SendMessage(WM_COMMAND, CCalcSelectExpansionDlg::IDC_CALC, 0);
                    }},
            {CCalcReverseDlg::IDD,
                [&](CDialog& d) {
                    CSpread7& sheet = static_cast<CCalcReverseDlg&>(d).Sheet();
                    name = arn::GetTextStr(&sheet, SS_HEADER, 1);
                    fs = arn::GetTextStr(&sheet, 4, 1);
                    pr = arn::GetTextStr(&sheet, 6, 1);
                    GrabDialog(d, QStringLiteral("job-designated.png"));
                    // The list of the results from the dialog's button.
                    d.SendMessage(WM_COMMAND, CCalcReverseDlg::IDC_RESULTS, 0);
                    d.EndDialog(IDCANCEL);
                }},
            {CSaftyItiranDlg::IDD, [&](CDialog& d) {
                 CSpread7& list = static_cast<CSaftyItiranDlg&>(d).Grid();
                 for (long row = 1; row <= list.GetMaxRows(); ++row)
                     if (arn::GetTextStr(&list, 2, row) == CString(u"A-1断面")) {
                         listFs = arn::GetTextStr(&list, 4, row);
                         listPr = arn::GetTextStr(&list, 6, row);
                     }
                 GrabDialog(d, QStringLiteral("job-designated-list.png"));
                 d.SendMessage(WM_COMMAND, IDCANCEL, 0);
             }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"計算(&C)", u"指定すべり計算"}));
        m_script = nullptr;
        ASSERT_TRUE(chosen) << "the formula choice did not open: " << QString(m_boxes.LastText()).toStdString();
        ASSERT_EQ(QString(name), QStringLiteral("A-1断面"));
        const std::array<double, 4> core = LibraryFsPr(*Docs()[1]->GetCase(), Cl());
        ASSERT_GT(core[0], 0);
        ASSERT_EQ(QString(fs), QString(SlopeJobValue(core[0], arn::CUnitFilter::Fs)));
        ASSERT_EQ(QString(pr), QString(SlopeJobValue(core[2], arn::CUnitFilter::Pr)));
        ASSERT_EQ(Docs()[1]->GetCase()->m_Kh, 0.15);
        ASSERT_EQ(Docs()[1]->GetCase()->m_Fs[0], core[0]);
        ASSERT_LT(core[1], core[0]) << "the seismic factor is the normal one";
        ASSERT_EQ(QString(listFs), QString(fs)) << "the result list's row";
        ASSERT_EQ(QString(listPr).trimmed(), QString(pr).trimmed()) << "the result list's row";
        shown.designatedFs = fs;
        shown.designatedPr = pr;
    }

    // A centre range for case 2: made from the menu, its corners clicked in
    // the view, its mesh typed in its dialog from the repeated-arc tree.
    void CentreRange()
    {
        SCOPED_TRACE("step: 円弧中心範囲の設定");
        m_frame->ActivateCaseAt(2);
        Answer({{CInputTreeDataDlg2::IDD, [](CDialog& d) {
                     d.SetDlgItemText(CInputTreeDataDlg2::IDC_NAME, CString(u"中心範囲1"));
                     d.SendMessage(WM_COMMAND, IDOK, 0);
                 }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"作成(&M)", u"円弧中心範囲の設定..."}));
        m_script = nullptr;
        arn::CRepeatList* list = m_app->GetRepeatList();
        ASSERT_EQ(list->Sets().GetSize(), 1);
        ASSERT_TRUE(list->m_bInput) << "the range waits for its corners";
        CARNwinView* view = ViewOf(Docs()[2]);
        for (auto [x, y] : {std::pair {35.0, 30.0}, {45.0, 40.0}}) {
            const CPoint p = At(view, x, y);
            ClickAt(CWidgetPeer::WidgetOf(view), QPoint(p.x, p.y));
        }
        ASSERT_FALSE(list->m_bInput);
        CWsRepeatedArcView& tree = m_frame->GetWorkspaceWnd().RepeatedArcView();
        ASSERT_NE(tree.Folder(0), nullptr);
        ASSERT_EQ(tree.Folder(0)->childCount(), 1);
        Answer({{arn::CArcSetDlg::IDD, [](CDialog& d) {
                     using A = arn::CArcSetDlg;
                     for (auto [id, text] : {std::pair {int(A::IDC_X0), u"35"}, {A::IDC_X1, u"45"}, {A::IDC_NX, u"3"},
                              {A::IDC_Y0, u"30"}, {A::IDC_Y1, u"40"}, {A::IDC_NY, u"3"}, {A::IDC_R0, u"25"},
                              {A::IDC_R1, u"35"}, {A::IDC_NR, u"3"}})
                         d.SetDlgItemText(id, CString(text));
                     d.SendMessage(WM_COMMAND, IDOK, 0);
                 }}});
        // The range's context menu in the tree, its line "編集...".
        ASSERT_NO_FATAL_FAILURE(ContextMenu(tree.Tree(), tree.Folder(0)->child(0), u"編集..."));
        m_script = nullptr;
        const arn::CArcSetRadius* set = list->Sets().GetAt(0);
        ASSERT_EQ(set->m_x0, 35);
        ASSERT_EQ(set->m_r1, 35);
        ASSERT_EQ(set->m_nr, 3);
        ASSERT_EQ(list->GetActiveArcset(Docs()[2]->GetArcCase()), set);
    }

    // The repeated arcs of case 2: the least circle the dialog lists is the
    // search's own on a copy of the case.
    void RepeatedArcs(SlopeJobShown& shown)
    {
        SCOPED_TRACE("step: 繰り返し円弧計算");
        m_frame->ActivateCaseAt(2);
        // The report of the search printed from the dialog with its list
        // of circles, through the preview to a PDF.
        const QString pdf = QDir(m_runDir).filePath(QStringLiteral("繰り返し円弧.pdf"));
        const auto previousPrint = CPrintDialog::SetHandler(PrintInto(pdf));
        Answer({{CCalcRepeatPrint::IDD,
                    [](CDialog& d) {
                        d.CheckDlgButton(CCalcRepeatPrint::IDC_LIST, BST_CHECKED);
                        d.CheckDlgButton(CCalcRepeatPrint::IDC_CASE_NAME, BST_CHECKED);
                        d.SendMessage(WM_COMMAND, IDOK, 0);
                    }},
            {CPreviewDlg::IDD, [](CDialog& d) { d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_PRINT, 0); }},
            {arn::CCalcSelectRepeatDlg::IDD,
                [](CDialog& d) {
                    // Both states, with the road cut's seismic coefficient.
                    using F = arn::CCalcSelectRepeatDlg;
                    testsupport::WindowDriver w(d);
                    w.Click(F::IDC_QUAKE_BOTH);
                    Enter(d, F::IDC_KH, QStringLiteral("0.15"));
                    if (d.GetModalResult() < 0)
                        w.Click(IDOK);
                }},
            {CCalcRepeatedArcDlg::IDD, [&](CDialog& d) {
                 auto& dlg = static_cast<CCalcRepeatedArcDlg&>(d);
                 d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_FORMULA, 0);
                 d.GetDlgItemText(CCalcRepeatedArcDlg::IDC_QUAKE_TEXT, shown.arcStates);
                 d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
                 shown.arcMinFs = dlg.GetMinFs();
                 CSpread7& grid = dlg.ListGrid();
                 // The list is in the order of Fs: the least first.
                 shown.arcRows = grid.GetMaxRows();
                 shown.arcXc = arn::GetTextStr(&grid, 2, 1);
                 shown.arcYc = arn::GetTextStr(&grid, 3, 1);
                 shown.arcR = arn::GetTextStr(&grid, 4, 1);
                 shown.arcFs = arn::GetTextStr(&grid, 7, 1);
                 shown.arcPr = arn::GetTextStr(&grid, 8, 1);
                 // The seismic columns beside them; the least seismic Fs
                 // in its row.
                 EXPECT_FALSE(grid.IsColHidden(12)) << "the seismic columns";
                 const arn::CRepMesh* listed = dlg.GetMesh();
                 for (size_t i = 0; listed && i < dlg.GetList().size(); ++i) {
                     const double q = listed->GetAt(dlg.GetList()[i])->fs[1];
                     if (q > 0 && (shown.arcMinFsQ <= 0 || q < shown.arcMinFsQ)) {
                         shown.arcMinFsQ = q;
                         shown.arcFsQ = arn::GetTextStr(&grid, 12, long(i) + 1);
                     }
                 }
                 GrabDialog(d, QStringLiteral("job-repeated.png"));
                 d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_PRINT_ITEMS, 0);
                 d.EndDialog(IDCANCEL);
             }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"計算(&C)", u"繰り返し円弧計算"}));
        m_script = nullptr;
        CPrintDialog::SetHandler(previousPrint);
        ASSERT_GT(shown.arcMinFs, 0) << "no circle was computed";
        ASSERT_EQ(QString(shown.arcStates),
            QStringLiteral("常時 + 地震時　Kh = 0.150　計画安全率 常時 1.200 / 地震時 1.000"));
        ASSERT_GT(shown.arcMinFsQ, 0) << "no seismic state was computed";
        // The search again on copies of the saved records.
        arn::CCase work(*Docs()[2]->GetCase());
        arn::CArcSetRadius set(*m_app->GetRepeatList()->Sets().GetAt(0));
        set.SetDataPtr(&work, &Cl(), Docs()[2]->GetArcCase(), m_app->GetRepeatList());
        const std::unique_ptr<arn::CRepMesh> mesh = set.Calculate();
        ASSERT_NE(mesh, nullptr);
        const arn::CRepMeshPoint* least = nullptr;
        for (const arn::CRepMeshPoint& p : mesh->m_points)
            if (p.fs[0] > 0 && (!least || p.fs[0] < least->fs[0]))
                least = &p;
        ASSERT_NE(least, nullptr);
        ASSERT_EQ(shown.arcMinFs, least->fs[0]);
        const auto fixed
            = [](double v, int code) { return QString::number(v, 'f', arn::CUnitFilter::ValidDigit(code)); };
        ASSERT_EQ(QString(shown.arcXc), fixed(least->xc, 33));
        ASSERT_EQ(QString(shown.arcYc), fixed(least->yc, 34));
        ASSERT_EQ(QString(shown.arcR), fixed(least->r, 33));
        ASSERT_EQ(QString(shown.arcFs), fixed(least->fs[0], 13));
        ASSERT_EQ(QString(shown.arcPr), fixed(least->pr[0], 25));
        // The least seismic factor is the slice formula's on its circle,
        // summed here from the circle's slices: ΣS over ΣT with the seismic
        // force H = Kh W' of each slice (W' its soil and surcharge),
        //   S = c l + (W' cos α − u l − H sin α) tan φ,  T = W' sin α + H cos α.
        const arn::CRepMeshPoint* leastQ = nullptr;
        for (const arn::CRepMeshPoint& p : mesh->m_points)
            if (p.fs[1] > 0 && (!leastQ || p.fs[1] < leastQ->fs[1]))
                leastQ = &p;
        ASSERT_NE(leastQ, nullptr);
        ASSERT_EQ(shown.arcMinFsQ, leastQ->fs[1]);
        ASSERT_EQ(QString(shown.arcFsQ), fixed(leastQ->fs[1], 13));
        const SlopeJobSums sums = SlopeJobCircleSums(set, *leastQ, work.m_Kh);
        ASSERT_GT(sums.slices, 3);
        ASSERT_NEAR(sums.S[1] / sums.T[1], leastQ->fs[1], 1e-12 * leastQ->fs[1]);
        ASSERT_NEAR(sums.S[0] / sums.T[0], leastQ->fs[0], 1e-12 * leastQ->fs[0]);
        ASSERT_LT(leastQ->fs[1], leastQ->fs[0]);
        // The printed list holds the least circle's line, the case and the
        // method.
        ASSERT_TRUE(QFile::exists(pdf)) << "nothing was printed";
        KeepForALook(pdf);
        const QString printed = testsupport::PdfLayoutText(pdf);
        ASSERT_TRUE(printed.contains(QStringLiteral("繰り返し円弧計算結果一覧"))) << printed.toStdString();
        ASSERT_TRUE(printed.contains(QStringLiteral("A-2断面"))) << printed.toStdString();
        ASSERT_TRUE(printed.contains(QStringLiteral("Fellenius"))) << printed.toStdString();
        const QRegularExpression line(
            QStringLiteral("\\b%1\\s+%2\\s+%3\\s+%4\\s+%5")
                .arg(QRegularExpression::escape(QString(shown.arcXc)), QRegularExpression::escape(QString(shown.arcYc)),
                    QRegularExpression::escape(QString(shown.arcR)), QRegularExpression::escape(QString(shown.arcFs)),
                    QRegularExpression::escape(QString(shown.arcPr))));
        ASSERT_TRUE(printed.contains(line)) << line.pattern().toStdString() << "\n" << printed.toStdString();
        ASSERT_TRUE(printed.contains(QStringLiteral("地震時"))) << printed.toStdString();
        ASSERT_TRUE(printed.contains(QString(shown.arcFsQ))) << printed.toStdString();
    }

    // The anchor check over the repeated arcs of case 2 from the case
    // window's menu: two anchors on the face typed into the flow's grid, the
    // planned Fs, the run; the Fs without and with the anchors are those of
    // the check on copies of the saved records.
    void AnchorCheck(SlopeJobShown& shown)
    {
        SCOPED_TRACE("step: アンカー照査 (繰り返し円弧)");
        m_frame->ActivateCaseAt(2);
        CARNwinDoc* doc = Docs()[2];
        arn::CTaisakukou* works = doc->GetTaisakukou();
        ASSERT_NO_FATAL_FAILURE(Menu({u"設計・施工照査(&P)", u"アンカー照査 (オプション)"}));
        arn::CAnchorFlowDlg* flow = arn::GetTaisakuDialogFlows().GetAnchorFlow(*works, false);
        ASSERT_NE(flow, nullptr) << "the flow did not open: " << QString(m_boxes.LastText()).toStdString();
        ASSERT_EQ(works->GetMode(), 22);
        auto* areas = dynamic_cast<CSpread7*>(flow->GetDlgItem(arn::CAnchorFlowDlg::IDC_AREAS));
        ASSERT_NE(areas, nullptr);
        const char16_t* row[] = {u"28", u"14", u"32", u"11", u"2", u"5", u"", u"20", u"150", u"2", u"8", u"4"};
        for (long col = 1; col <= 12; ++col) {
            if (*row[col - 1]) {
                ASSERT_TRUE(areas->UserEdit(col, 1, CString(row[col - 1]))) << "column " << col;
            }
        }
        Enter(*flow, arn::CAnchorFlowDlg::IDC_PFS_N, QStringLiteral("1.2"));
        Enter(*flow, arn::CAnchorFlowDlg::IDC_PFS_Q, QStringLiteral("1.0"));
        flow->SendMessage(WM_COMMAND, arn::CAnchorFlowDlg::IDC_CALC, 0);
        DispatchPostedMessages();
        auto* result = dynamic_cast<CSpread7*>(flow->GetDlgItem(arn::CAnchorFlowDlg::IDC_RESULT));
        ASSERT_NE(result, nullptr);
        const QString fs = QString(arn::GetTextStr(result, 2, 1));
        const QString anchored = QString(arn::GetTextStr(result, 3, 1));
        const QString fsQ = QString(arn::GetTextStr(result, 2, 2));
        const QString anchoredQ = QString(arn::GetTextStr(result, 3, 2));
        GrabDialog(*flow, QStringLiteral("job-anchor.png"));
        // The check again on copies.
        arn::CCase work(*doc->GetCase());
        arn::CTaisakukou copy;
        copy.CopyAll(*works);
        copy.SetTargetCase(&work);
        copy.SetMode(22);
        const arn::CAnchorArcs arcs = arn::CAnchorArcs::Of(work, doc->GetArcCase(), m_app->GetRepeatList());
        ASSERT_TRUE(arcs.repeated);
        ASSERT_TRUE(copy.Keisan(Cl(), work, &arcs));
        const arn::CArcAnchorResult& r = copy.GetAnchor().GetResult();
        ASSERT_EQ(r.m_nStatus, 0);
        ASSERT_GT(r.m_AFs[0], r.m_Fs[0]) << "the anchors hold the slope";
        ASSERT_EQ(fs, QString::number(r.m_Fs[0], 'f', 3));
        ASSERT_EQ(anchored, QString::number(r.m_AFs[0], 'f', 3));
        ASSERT_EQ(QString::number(shown.arcMinFs, 'f', 3), fs) << "the least circle of the search";
        // The seismic row is the seismic state's own on the same circle:
        // its Fs is the slice sums' with the seismic forces, and the
        // anchors' restraint P, the same in both states, divides by the
        // seismic ΣT: AFs = Fs + P / ΣT in each state.
        ASSERT_EQ(fsQ, QString::number(r.m_Fs[1], 'f', 3));
        ASSERT_EQ(anchoredQ, QString::number(r.m_AFs[1], 'f', 3));
        arn::CRepMeshPoint chosen;
        chosen.xc = r.m_xc;
        chosen.yc = r.m_yc;
        chosen.r = r.m_r;
        const SlopeJobSums sums = SlopeJobCircleSums(*arcs.set, chosen, work.m_Kh);
        ASSERT_NEAR(r.m_Fs[0], sums.S[0] / sums.T[0], 1e-12);
        ASSERT_NEAR(r.m_Fs[1], sums.S[1] / sums.T[1], 1e-12);
        ASSERT_LT(r.m_Fs[1], r.m_Fs[0]);
        const double restraint = r.m_Pcos[0] + r.m_Psin[0];
        ASSERT_GT(restraint, 0);
        ASSERT_NEAR(r.m_AFs[0], r.m_Fs[0] + restraint / sums.T[0], 1e-9);
        ASSERT_NEAR(r.m_AFs[1], r.m_Fs[1] + restraint / sums.T[1], 1e-9);
        ASSERT_NE(anchoredQ, anchored) << "the seismic row repeats the normal one";
        shown.anchorFsQ = CString(anchoredQ);
        shown.anchorFs = CString(anchored);
        ASSERT_NO_FATAL_FAILURE(AnchorReports(*flow, shown));
        // Closed, the flow gives the works' mode back; the site keeps it.
        flow->SendMessage(WM_COMMAND, IDCANCEL, 0);
        DispatchPostedMessages();
        ASSERT_EQ(arn::GetTaisakuDialogFlows().GetAnchorFlow(*works, false), nullptr);
        ASSERT_EQ(works->GetMode(), -1);
        ASSERT_TRUE(SiteState().bGenbaModified);
    }

    // The anchor check's report from the flow's print items, printed
    // through the preview to a PDF and written to Word: its heading and its
    // seismic row's factor with the anchors.
    void AnchorReports(arn::CAnchorFlowDlg& flow, const SlopeJobShown& shown)
    {
        SCOPED_TRACE("step: アンカー照査 印刷項目");
        const QString pdf = QDir(m_runDir).filePath(QStringLiteral("アンカー照査.pdf"));
        const QString docx = QDir(m_runDir).filePath(QStringLiteral("アンカー照査.docx"));
        const auto previousPrint = CPrintDialog::SetHandler(PrintInto(pdf));
        for (int button : {int(IDOK), int(CArcAnchorPrintDlg::IDC_WORD)}) {
            SCOPED_TRACE(button == IDOK ? "印刷" : "Word出力");
            if (button != IDOK) {
                m_fileAnswers.push_back(docx);
                ExpectBox(QStringLiteral("Word 出力は完了しました。"));
            }
            std::vector<UINT> dialogs;
            m_script = [&](CDialog& d) {
                dialogs.push_back(d.GetTemplateId());
                if (d.GetTemplateId() == CArcAnchorPrintDlg::IDD) {
                    testsupport::WindowDriver w(d);
                    w.Click(CArcAnchorPrintDlg::IDC_ALL_ON);
                    w.Click(button);
                } else if (d.GetTemplateId() == CPreviewDlg::IDD) {
                    GrabDialog(d, QStringLiteral("job-anchor-preview.png"));
                    d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_PRINT, 0);
                } else {
                    ADD_FAILURE() << "an unexpected dialog " << d.GetTemplateId();
                }
                if (d.GetModalResult() < 0)
                    d.EndDialog(IDCANCEL);
            };
            testsupport::WindowDriver(flow).Click(arn::CAnchorFlowDlg::IDC_PRINT);
            DispatchPostedMessages();
            m_script = nullptr;
            ASSERT_FALSE(dialogs.empty()) << QString(m_boxes.LastText()).toStdString();
            // Printing goes through the preview; one press of "Word出力"
            // writes the document.
            if (button == IDOK)
                ASSERT_EQ(dialogs, (std::vector<UINT> {CArcAnchorPrintDlg::IDD, CPreviewDlg::IDD}));
            else
                ASSERT_EQ(dialogs, (std::vector<UINT> {CArcAnchorPrintDlg::IDD}));
        }
        CPrintDialog::SetHandler(previousPrint);
        ASSERT_TRUE(QFile::exists(pdf)) << "nothing was printed";
        ASSERT_TRUE(QFile::exists(docx)) << "nothing was written";
        KeepForALook(pdf);
        KeepForALook(docx);
        QString fromWord;
        ASSERT_NO_FATAL_FAILURE(ConvertWord(docx, QStringLiteral("anchor-word"), fromWord));
        // Both name the check and give the seismic state its own slice
        // totals; the paper's list of circles has the seismic Fs with the
        // anchors of the chosen one.
        for (const QString& file : {pdf, fromWord}) {
            SCOPED_TRACE(file.toStdString());
            QString packed = testsupport::PdfLayoutText(file);
            packed.remove(QRegularExpression(QStringLiteral("\\s")));
            for (const QString& needle :
                {QStringLiteral("アンカー力を考慮した安定計算報告書"), QStringLiteral("スライス集計表(地震時)")})
                ASSERT_TRUE(packed.contains(needle)) << needle.toStdString() << "\n" << packed.toStdString();
            if (file == pdf) {
                ASSERT_TRUE(packed.contains(QString(shown.anchorFsQ))) << packed.toStdString();
            }
            // The results' conditions name the seismic coefficient Kh with
            // the job's 0.150, and the anchors' table their reaction length.
            for (const QString& needle :
                {QStringLiteral("設計水平震度Kh"), QStringLiteral("0.150"), QStringLiteral("反力長")})
                EXPECT_TRUE(packed.contains(needle)) << needle.toStdString() << "\n" << packed.toStdString();
            // A section of both states is numbered once.
            if (file == fromWord) {
                EXPECT_EQ(packed.count(QStringLiteral("（１）")), 1) << packed.toStdString();
                EXPECT_EQ(packed.count(QStringLiteral("（４）")), 1) << packed.toStdString();
            }
        }
        // Both open with the check of each state the anchors were computed
        // in: its factor with the anchors against its planned factor (1.2
        // normal, 1.0 seismic), judged on its own.
        for (const QString& file : {pdf, fromWord}) {
            SCOPED_TRACE(file.toStdString());
            QString first = testsupport::PdfLayoutText(file).split(QLatin1Char('\f')).mid(0, 2).join(QString());
            first.remove(QRegularExpression(QStringLiteral("\\s")));
            const struct
            {
                const char16_t* state;
                QString afs;
                double pfs;
            } checks[] = {{u"(常時)", QString(shown.anchorFs), 1.2}, {u"(地震時)", QString(shown.anchorFsQ), 1.0}};
            qsizetype from = 0;
            for (const auto& check : checks) {
                const qsizetype at = first.indexOf(QString::fromUtf16(check.state), from);
                ASSERT_GE(at, 0) << QString::fromUtf16(check.state).toStdString() << "\n" << first.toStdString();
                const bool ok = check.afs.toDouble() >= check.pfs;
                const QRegularExpression judged(QRegularExpression::escape(check.afs)
                    + QStringLiteral("[≧＜](計画安全率)?")
                    + QRegularExpression::escape(QString::number(check.pfs, 'f', 3)) + QStringLiteral("…")
                    + QLatin1String(ok ? "OK" : "OUT"));
                const QRegularExpressionMatch m = judged.match(first, at);
                ASSERT_TRUE(m.hasMatch()) << judged.pattern().toStdString() << "\n" << first.toStdString();
                from = m.capturedEnd();
            }
        }
        // Both list the circles with the anchors alike, the seismic factor
        // with the anchors of the least circle among them.
        const std::map<QString, QString> printed = SlopeJobAnchorListFirstRow(testsupport::PdfLayoutText(pdf), false);
        ASSERT_FALSE(printed.empty()) << testsupport::PdfLayoutText(pdf).toStdString();
        EXPECT_EQ(SlopeJobAnchorListFirstRow(testsupport::PdfLayoutText(fromWord), true), printed)
            << testsupport::PdfLayoutText(fromWord).toStdString();
    }

    // The C-φ back-calculation over the same circles: every stratum solved
    // for C with φ = 0 at an assumed Fs of 1.2; the least circle's Fs with
    // the adopted strength is the assumed one.
    void ArcReverse(SlopeJobShown& shown)
    {
        SCOPED_TRACE("step: 繰り返し円弧によるCφ逆算");
        m_frame->ActivateCaseAt(2);
        // The anchor check gave the case its repeated-arc circles back when
        // it closed: changing the calculation asks before they give way.
        ExpectBox(QStringLiteral("「繰り返し円弧計算」で計算されているケースです。"), IDYES);
        CString refFs, adoptC;
        long rows = 0;
        std::vector<UINT> dialogs;
        // Its report, the summary alone, printed through the preview to a
        // PDF and written to Word from the print items.
        const QString pdf = QDir(m_runDir).filePath(QStringLiteral("Cφ逆算.pdf"));
        const QString docx = QDir(m_runDir).filePath(QStringLiteral("Cφ逆算.docx"));
        const auto previousPrint = CPrintDialog::SetHandler(PrintInto(pdf));
        int itemsButton = IDOK;
        m_script = [&](CDialog& d) {
            dialogs.push_back(d.GetTemplateId());
            if (ArcReverseAnswer(d))
                return;
            if (d.GetTemplateId() == CArcReversePrintDlg::IDD) {
                testsupport::WindowDriver w(d);
                w.Click(CPrintItems::IDC_ALL_OFF);
                d.CheckDlgButton(CPrintItems::IDC_SUMMARY, BST_CHECKED);
                w.Click(itemsButton);
                if (d.GetModalResult() < 0)
                    d.EndDialog(IDCANCEL);
                return;
            }
            if (d.GetTemplateId() == CPreviewDlg::IDD) {
                d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_PRINT, 0);
                if (d.GetModalResult() < 0)
                    d.EndDialog(IDCANCEL);
                return;
            }
            if (d.GetTemplateId() != CCalcArcReverseDlg::IDD) {
                ADD_FAILURE() << "an unexpected dialog " << d.GetTemplateId();
                d.EndDialog(IDCANCEL);
                return;
            }
            auto& dlg = static_cast<CCalcArcReverseDlg&>(d);
            // The formula with its assumed Fs first, then the run.
            d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_FORMULA, 0);
            d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_CALC, 0);
            rows = dlg.List().GetMaxRows();
            refFs = arn::GetTextStr(&dlg.List(), 11, 1);
            adoptC = arn::GetTextStr(&dlg.List(), 9, 1);
            GrabDialog(d, QStringLiteral("job-reverse.png"));
            d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_PRINT, 0);
            itemsButton = CPrintItems::IDC_WORD;
            m_fileAnswers.push_back(docx);
            ExpectBox(QStringLiteral("Word 出力は完了しました。"));
            d.SendMessage(WM_COMMAND, CCalcArcReverseDlg::IDC_PRINT, 0);
            d.EndDialog(IDCANCEL);
        };
        ASSERT_NO_FATAL_FAILURE(Menu({u"計算(&C)", u"繰り返し円弧によるCφ逆算"}));
        m_script = nullptr;
        CPrintDialog::SetHandler(previousPrint);
        ASSERT_EQ(dialogs,
            (std::vector<UINT> {arn::CFumeiSouDlg::IDD, CCalcArcReverseDlg::IDD, arn::CSelectSikiDlg::IDD,
                arn::CCFaiDlg::IDD, CArcReversePrintDlg::IDD, CPreviewDlg::IDD, CArcReversePrintDlg::IDD}))
            << QString(m_boxes.LastText()).toStdString();
        ASSERT_NO_FATAL_FAILURE(ArcReverseReports(pdf, docx));
        ASSERT_EQ(rows, shown.arcRows) << "the circles the repeated arcs listed";
        ASSERT_EQ(QString(refFs), QString(SlopeJobValue(1.2, arn::CUnitFilter::Fs)));
        const arn::CArcCase* arc = Docs()[2]->GetArcCase();
        ASSERT_TRUE(arn::isvalids(arc->m_adoptC));
        ASSERT_EQ(QString(adoptC), QString(SlopeJobValue(arc->m_adoptC, 3)));
        shown.reverseC = adoptC;
    }

    // The back-calculation's summary on paper and in Word: each gives the
    // normal state's planned factor (the job's 1.200) and the same Pr.
    void ArcReverseReports(const QString& pdf, const QString& docx)
    {
        ASSERT_TRUE(QFile::exists(pdf)) << "nothing was printed";
        ASSERT_TRUE(QFile::exists(docx)) << "nothing was written";
        KeepForALook(pdf);
        KeepForALook(docx);
        QString fromWord;
        ASSERT_NO_FATAL_FAILURE(ConvertWord(docx, QStringLiteral("reverse-word"), fromWord));
        const QRegularExpression planned(QStringLiteral("計画安全率(?:P\\.?Fs=)?([0-9]+\\.[0-9]+)"));
        const QRegularExpression pr(QStringLiteral("必要抑止力Pr=?(-?[0-9]+\\.[0-9]+)"));
        QStringList prs;
        for (const QString& file : {pdf, fromWord}) {
            SCOPED_TRACE(file.toStdString());
            QString packed = testsupport::PdfLayoutText(file);
            packed.remove(QRegularExpression(QStringLiteral("\\s")));
            ASSERT_TRUE(packed.contains(QStringLiteral("C、φ逆計算結果")) || packed.contains(QStringLiteral("逆計算")))
                << packed.toStdString();
            const QRegularExpressionMatch p = planned.match(packed);
            ASSERT_TRUE(p.hasMatch()) << packed.toStdString();
            EXPECT_EQ(p.captured(1), QString(SlopeJobValue(1.2, arn::CUnitFilter::Fs)));
            const QRegularExpressionMatch r = pr.match(packed);
            ASSERT_TRUE(r.hasMatch()) << packed.toStdString();
            prs << r.captured(1);
        }
        EXPECT_EQ(prs[0], prs[1]) << "the paper's Pr and the Word file's";
    }

    // Case 2 back on its repeated arcs: the circles the search kept come
    // back without a new calculation, and the site is saved with them.
    void RepeatedArcsAgain(const SlopeJobShown& shown)
    {
        SCOPED_TRACE("step: 繰り返し円弧計算 (逆算の後)");
        m_frame->ActivateCaseAt(2);
        ExpectBox(QStringLiteral("「繰り返し円弧によるCφ逆算」で計算されているケースです。"), IDYES);
        long rows = 0;
        Answer({{CCalcRepeatedArcDlg::IDD, [&](CDialog& d) {
                     rows = static_cast<CCalcRepeatedArcDlg&>(d).ListGrid().GetMaxRows();
                     d.EndDialog(IDCANCEL);
                 }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"計算(&C)", u"繰り返し円弧計算"}));
        m_script = nullptr;
        ASSERT_EQ(rows, shown.arcRows);
    }

    // The standard report of case 1's result from the result list: printed
    // through the preview to a PDF, and written as a Word document.
    void Reports(const SlopeJobShown& shown, const QString& pdf, const QString& docx)
    {
        SCOPED_TRACE("step: 印刷 (指定すべり) と Word出力");
        m_frame->ActivateCaseAt(1);
        const auto previousPrint = CPrintDialog::SetHandler(PrintInto(pdf));
        for (int button : {int(CSaftyItiranDlg::IDC_PRINT), int(CSaftyItiranDlg::IDC_WORD)}) {
            SCOPED_TRACE(button == CSaftyItiranDlg::IDC_PRINT ? "印刷" : "Word出力");
            long rows = 0;
            std::vector<UINT> dialogs;
            if (button == CSaftyItiranDlg::IDC_WORD) {
                m_fileAnswers.push_back(docx);
                ExpectBox(QStringLiteral("Word 出力は完了しました。"));
            }
            m_script = [&](CDialog& d) {
                dialogs.push_back(d.GetTemplateId());
                if (d.GetTemplateId() == CSaftyItiranDlg::IDD) {
                    auto& list = static_cast<CSaftyItiranDlg&>(d);
                    rows = list.Grid().GetMaxRows();
                    list.Grid().UserMoveTo(1, 1);
                    // "ケース名も印刷", the box of the items' last entry,
                    // and the comparison list of the results (item 5),
                    // which names the case in the Word report as well.
                    d.CheckDlgButton(1229, BST_CHECKED);
                    d.CheckDlgButton(1221, BST_CHECKED);
                    d.SendMessage(WM_COMMAND, button, 0);
                    d.EndDialog(IDCANCEL);
                } else if (d.GetTemplateId() == CPreviewDlg::IDD) {
                    GrabDialog(d, QStringLiteral("job-preview.png"));
                    d.SendMessage(WM_COMMAND, CPreviewDlg::IDC_PRINT, 0);
                    if (d.GetModalResult() < 0)
                        d.EndDialog(IDCANCEL);
                } else {
                    ADD_FAILURE() << "an unexpected dialog " << d.GetTemplateId();
                    d.EndDialog(IDCANCEL);
                }
            };
            Menu({u"ファイル(&F)", u"印刷", u"指定すべり(&P)..."});
            m_script = nullptr;
            // "Word出力" writes at once, without a preview of its own.
            if (button == CSaftyItiranDlg::IDC_PRINT)
                ASSERT_EQ(dialogs, (std::vector<UINT> {CSaftyItiranDlg::IDD, CPreviewDlg::IDD}));
            else
                ASSERT_EQ(dialogs, (std::vector<UINT> {CSaftyItiranDlg::IDD}));
            ASSERT_GE(rows, 1) << "the result of the designated slip is listed";
        }
        CPrintDialog::SetHandler(previousPrint);
        ASSERT_TRUE(QFile::exists(pdf));
        ASSERT_TRUE(QFile::exists(docx));
        KeepForALook(pdf);
        KeepForALook(docx);
        const QString printed = testsupport::PdfLayoutText(pdf);
        ASSERT_NO_FATAL_FAILURE(ExpectReportText(printed, shown, "PDF"));
        ASSERT_NO_FATAL_FAILURE(ExpectFiguresInked(pdf));
        QString fromWord;
        ASSERT_NO_FATAL_FAILURE(ConvertWord(docx, QStringLiteral("word"), fromWord));
        if (const QByteArray dir = qgetenv("VELKO_SHOT_DIR"); !dir.isEmpty())
            QFile::copy(fromWord, QString::fromLocal8Bit(dir) + QStringLiteral("/job-報告書-word.pdf"));
        ASSERT_NO_FATAL_FAILURE(ExpectReportText(testsupport::PdfLayoutText(fromWord), shown, "DOCX"));
        ASSERT_NO_FATAL_FAILURE(ExpectFiguresInked(fromWord));
    }
    // The Word document converted to a PDF in the folder `sub` beside it.
    static void ConvertWord(const QString& docx, const QString& sub, QString& pdf)
    {
        const QString converted = QFileInfo(docx).absolutePath() + QLatin1Char('/') + sub;
        QDir().mkpath(converted);
        QByteArray output;
        QString error;
        ASSERT_TRUE(testsupport::OfficeToPdf(docx, converted, &output, &error)) << error.toStdString();
        pdf = converted + QLatin1Char('/') + QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf");
    }
    static void KeepForALook(const QString& path)
    {
        if (const QByteArray dir = qgetenv("VELKO_SHOT_DIR"); !dir.isEmpty())
            QFile::copy(path, QString::fromLocal8Bit(dir) + QStringLiteral("/job-") + QFileInfo(path).fileName());
    }
    // The case, the method and the numbers of the result in a report (the
    // text without its spaces: a converter spaces a change of script).
    static void ExpectReportText(const QString& text, const SlopeJobShown& shown, const char* what)
    {
        SCOPED_TRACE(what);
        QString packed = text;
        packed.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QString& needle : {QStringLiteral("A-1断面"), QStringLiteral("Fellenius法"),
                 QString(shown.designatedFs), QString(shown.designatedPr).trimmed()})
            ASSERT_TRUE(packed.contains(needle)) << needle.toStdString() << "\n" << text.toStdString();
    }
    // No page is blank; the figure pages (the slices and the effective
    // resistance of each state) have their frames drawn in, not white.
    static void ExpectFiguresInked(const QString& pdf)
    {
        int figurePages = 0;
        for (int n = 1;; ++n) {
            QString error;
            const QImage page = testsupport::RenderPdfPage(pdf, n, 40, &error);
            if (page.isNull())
                break;
            const auto darkIn = [&page](double x0, double y0, double x1, double y1) {
                int dark = 0;
                for (int y = int(y0 * page.height()); y < int(y1 * page.height()); ++y)
                    for (int x = int(x0 * page.width()); x < int(x1 * page.width()); ++x)
                        dark += page.pixelColor(x, y).lightness() < 240;
                return dark;
            };
            EXPECT_GT(darkIn(0, 0, 1, 1), 50) << "page " << n << " is blank";
            QByteArray text;
            EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n), pdf,
                    QStringLiteral("-")},
                &text, &error));
            if (!QString::fromUtf8(text).contains(QStringLiteral("スライス分割図")))
                continue;
            ++figurePages;
            // The slices in the upper half of the frame, the resistance
            // curve in the lower.
            EXPECT_GT(darkIn(0.15, 0.2, 0.9, 0.5), 1200) << "page " << n << ": the slices' frame is white";
            EXPECT_GT(darkIn(0.15, 0.5, 0.9, 0.85), 400) << "page " << n << ": the resistance frame is white";
        }
        ASSERT_EQ(figurePages, 2) << "a slice figure for each state";
    }

    // Case 1's section with its slices to DXF and to SXF; the DXF reads
    // with ezdxf and has its soil table, title and result table.
    void Cad(const QString& dxf, const QString& sxf)
    {
        SCOPED_TRACE("step: CADデータ形式で保存");
        m_frame->ActivateCaseAt(1);
        ASSERT_NO_FATAL_FAILURE(Menu({u"表示(&V)", u"スライス図(&S)"}));
        for (const QString& path : {dxf, sxf}) {
            SCOPED_TRACE(path.toStdString());
            m_fileAnswers.push_back(path);
            ExpectBox(QStringLiteral("CAD出力が完了"));
            Answer({{CCadExport2Dlg::IDD, [](CDialog& d) {
                         GrabDialog(d, QStringLiteral("job-cad.png"));
                         d.SendMessage(WM_COMMAND, IDOK, 0);
                     }}});
            ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"データ互換", u"CADデータ形式", u"保存"}));
            m_script = nullptr;
            ASSERT_TRUE(QFile::exists(path));
            KeepForALook(path);
        }
        const QJsonObject dump = testsupport::DxfDump(dxf);
        const QJsonObject entities = dump[QStringLiteral("entities")].toObject();
        for (const char* layer : {"SOIL-TABLE", "TITLE", "TOPO", "SLIP", "SLICE"})
            ASSERT_FALSE(entities[QLatin1String(layer)].toObject().isEmpty()) << "nothing on " << layer;
        const QStringList outside = testsupport::DxfLayersOutside(dump, QStringLiteral("FRAME"));
        ASSERT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
        // The strata's names and values in the soil table.
        const QStringList texts = testsupport::DxfTexts(dump);
        for (const char* text : {"土質定数", "18.00", "30.00"})
            ASSERT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
        // The SXF drawing reads back whole with the same texts.
        const sfc::File file = sfc::Read(sxf);
        ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
        QStringList sxfTexts;
        for (const sfc::Feature& t : file.Of(QStringLiteral("text_string_feature")))
            sxfTexts << t.args[3];
        for (const QString& text : texts)
            ASSERT_TRUE(sxfTexts.contains(text)) << text.toStdString();
    }

    // The safety section of case 1's result from the result list: the
    // result table on its layer holds the Fs the dialog showed.
    void SafetySectionCad(const SlopeJobShown& shown, const QString& dxf)
    {
        SCOPED_TRACE("step: 単断面 (１ケース)");
        m_frame->ActivateCaseAt(1);
        m_fileAnswers.push_back(dxf);
        ExpectBox(QStringLiteral("CAD出力が完了"));
        std::vector<UINT> dialogs;
        m_script = [&](CDialog& d) {
            dialogs.push_back(d.GetTemplateId());
            if (d.GetTemplateId() == CSaftyItiranDlg::IDD) {
                auto& list = static_cast<CSaftyItiranDlg&>(d);
                list.Grid().UserMoveTo(1, 1);
                d.SendMessage(WM_COMMAND, CSaftyItiranDlg::IDC_DANMEN_ONE, 0);
                d.EndDialog(IDCANCEL);
            } else if (d.GetTemplateId() == CSaftyDanmenCad2Dlg::IDD) {
                GrabDialog(d, QStringLiteral("job-safety-cad.png"));
                d.SendMessage(WM_COMMAND, IDOK, 0);
                if (d.GetModalResult() < 0)
                    d.EndDialog(IDCANCEL);
            } else {
                ADD_FAILURE() << "an unexpected dialog " << d.GetTemplateId();
                d.EndDialog(IDCANCEL);
            }
        };
        ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"印刷", u"指定すべり(&P)..."}));
        m_script = nullptr;
        ASSERT_EQ(dialogs, (std::vector<UINT> {CSaftyItiranDlg::IDD, CSaftyDanmenCad2Dlg::IDD}));
        ASSERT_TRUE(QFile::exists(dxf));
        KeepForALook(dxf);
        const QJsonObject dump = testsupport::DxfDump(dxf);
        const QJsonObject entities = dump[QStringLiteral("entities")].toObject();
        for (const char* layer : {"TITLE", "TABLE"})
            ASSERT_FALSE(entities[QLatin1String(layer)].toObject().isEmpty()) << "nothing on " << layer;
        const QStringList outside = testsupport::DxfLayersOutside(dump, QStringLiteral("FRAME"));
        ASSERT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
        const QStringList texts = testsupport::DxfTexts(dump);
        ASSERT_TRUE(texts.contains(QString(shown.designatedFs))) << texts.join(QLatin1Char(' ')).toStdString();
    }

    // Save as; the sample site is written from here when asked for.
    void SaveAs(const QString& path)
    {
        SCOPED_TRACE("step: 名前を付けて保存");
        m_fileAnswers.push_back(path);
        ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"名前を付けて保存(&A)..."}));
        ASSERT_TRUE(QFile::exists(path));
        ASSERT_FALSE(SiteState().bGenbaModified);
        ASSERT_EQ(SiteState().strGenbaPath, CString(path));
        WriteSample(path, QStringLiteral("sample-slope.tv8"));
    }
    static void WriteSample(const QString& from, const QString& name)
    {
        const QByteArray dir = qgetenv("VELKO_WRITE_SAMPLE");
        if (dir.isEmpty())
            return;
        const QString sample = QString::fromLocal8Bit(dir) + QLatin1Char('/') + name;
        QFile::remove(sample);
        ASSERT_TRUE(QFile::copy(from, sample)) << sample.toStdString();
    }

    // Case 2 handed over to the liquefaction tool: the tool (a stand-in
    // that keeps what it is given) is started on the hand-over folder and
    // the case's name, and finds the terrain file and the transfer file.
    void HandOver(const QString& sitePath)
    {
        SCOPED_TRACE("step: 液状化による過剰間隙水圧 (Δu法) 計算");
        const QString programs = QDir(m_runDir).filePath(QStringLiteral("programs"));
        const QString kept = QDir(m_runDir).filePath(QStringLiteral("handed"));
        QDir().mkpath(programs);
        QDir().mkpath(kept);
        {
            QFile tool(programs + QStringLiteral("/tolvaring"));
            ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
            tool.write(
                QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/args'\ncp \"$2/$3.xml\" \"$2/$3.alq\" '%1/'\n")
                    .arg(kept)
                    .toUtf8());
            tool.close();
            tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        const CString previousFolder = COutsideProgram::ProgramFolder();
        COutsideProgram::SetProgramFolder(CString(programs));
        m_frame->ActivateCaseAt(2);
        Menu({u"盛土工計算(&L)", u"液状化による過剰間隙水圧 (Δu法) 計算"});
        COutsideProgram::SetProgramFolder(previousFolder);
        const QString folder = sitePath.left(sitePath.size() - 4);
        ASSERT_EQ(QString::fromUtf8(SlopeJobRead(kept + QStringLiteral("/args"))),
            QStringLiteral("-fromarn\n") + folder + QStringLiteral("\nA-2断面\n"));
        // The files are the tool's while it runs, and gone after.
        const QString xml = kept + QStringLiteral("/A-2断面.xml"), alq = kept + QStringLiteral("/A-2断面.alq");
        ASSERT_TRUE(QFile::exists(xml));
        ASSERT_TRUE(QFile::exists(alq));
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/A-2断面.xml")));
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/A-2断面.alq")));
        ASSERT_TRUE(SlopeJobRead(alq).contains("QORDAWIN"));
        QXmlStreamReader reader(SlopeJobRead(xml));
        int elements = 0;
        while (!reader.atEnd())
            elements += reader.readNext() == QXmlStreamReader::StartElement;
        ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        ASSERT_GT(elements, 10);
        WriteSample(xml, QStringLiteral("sample-slope-handover.xml"));
        WriteSample(alq, QStringLiteral("sample-slope-handover.alq"));
        ASSERT_FALSE(SiteState().bGenbaModified);
    }

    // Closed (a new site) and opened again.
    void CloseReopen(const QString& path)
    {
        {
            SCOPED_TRACE("step: 閉じる (新規の現場作成)");
            ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"新規の現場作成(&N)"}));
            ASSERT_EQ(Docs().size(), 1u);
        }
        {
            SCOPED_TRACE("step: 開く");
            m_fileAnswers.push_back(path);
            ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"開く(&O)..."}));
            ASSERT_EQ(Docs().size(), 3u);
            ASSERT_EQ(SiteState().strGenbaPath, CString(path));
        }
    }

    // Case 1's section written as a common terrain-data file and computed
    // by the program's own batch run on it, started as a script starts it:
    // in the file's folder, with the file's name alone and no display. The
    // factor it writes there is the one the calculation gives the section's
    // first terrain, slip surface, water level and every load by the
    // modified Fellenius method.
    void SimpleBatch()
    {
        SCOPED_TRACE("step: -simple");
        m_frame->ActivateCaseAt(1);
        const QDir root(m_runDir);
        for (const char* sub : {"program", "work", "config"})
            ASSERT_TRUE(root.mkpath(QLatin1String(sub)));
        const QString xml = QDir(m_runDir).filePath(QStringLiteral("work/断面.xml"));
        m_fileAnswers.push_back(xml);
        ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"データ互換", u"VELKO共通地形データ（XML形式）", u"保存"}));
        ASSERT_TRUE(QFile::exists(xml));
        const QString program = QDir(m_runDir).filePath(QStringLiteral("program/tarvis8"));
        if (::link(VELKO_TARVIS8_PROGRAM, QFile::encodeName(program).constData()) != 0) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VELKO_TARVIS8_PROGRAM), program));
        }
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(m_runDir).filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QDir(m_runDir).filePath(QStringLiteral("work")));
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(program, {QStringLiteral("-hide"), QStringLiteral("-simple"), QStringLiteral("断面.xml")});
        ASSERT_TRUE(process.waitForFinished(120000)) << "the batch did not end";
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        arn::CCase section(*Docs()[1]->GetCase());
        section.SetSikiSelect(arn::CCase::kModifiedFelleniusRoad);
        for (int kind : {0, 3, 2})
            section.SetActive(kind, 0);
        for (int i = 0; i < Cl().GetShapeSize(4); ++i)
            section.SetActive(4, i, false);
        const std::array<double, 4> core = LibraryFsPr(section, Cl());
        ASSERT_GT(core[0], 0);
        ASSERT_EQ(SafetyFactorIn(QDir(m_runDir).filePath(QStringLiteral("work/FsResult.xml"))),
            QString::asprintf("%.3f", core[0]));
        ASSERT_FALSE(QFile::exists(QDir(m_runDir).filePath(QStringLiteral("FsResult.xml"))));
        ASSERT_FALSE(QFile::exists(QDir(m_runDir).filePath(QStringLiteral("program/FsResult.xml"))));
    }

    // Everything of the job up to the save; the file the save wrote.
    void RunJob(const QString& path, SlopeJobShown& shown)
    {
        m_runDir = QFileInfo(path).absolutePath();
        ASSERT_NO_FATAL_FAILURE(NewSite());
        ASSERT_NO_FATAL_FAILURE(TypeSection());
        ASSERT_NO_FATAL_FAILURE(RecogniseStrata());
        ASSERT_NO_FATAL_FAILURE(NewCase(u"A-1断面", 1));
        ASSERT_NO_FATAL_FAILURE(NewCase(u"A-2断面", 0));
        ASSERT_EQ(Cl().GetShapeSize(2), 1) << "the cases share the site's water level";
        ASSERT_NO_FATAL_FAILURE(DesignatedSlip(shown));
        ASSERT_NO_FATAL_FAILURE(CentreRange());
        ASSERT_NO_FATAL_FAILURE(RepeatedArcs(shown));
        ASSERT_NO_FATAL_FAILURE(AnchorCheck(shown));
        ASSERT_NO_FATAL_FAILURE(ArcReverse(shown));
        ASSERT_NO_FATAL_FAILURE(RepeatedArcsAgain(shown));
        const QString dir = QFileInfo(path).absolutePath();
        ASSERT_NO_FATAL_FAILURE(
            Reports(shown, dir + QStringLiteral("/報告書.pdf"), dir + QStringLiteral("/報告書.docx")));
        ASSERT_NO_FATAL_FAILURE(Cad(dir + QStringLiteral("/断面.dxf"), dir + QStringLiteral("/断面.sfc")));
        ASSERT_NO_FATAL_FAILURE(SafetySectionCad(shown, dir + QStringLiteral("/安全率断面.dxf")));
        ASSERT_NO_FATAL_FAILURE(SaveAs(path));
        ASSERT_NO_FATAL_FAILURE(HandOver(path));
        ASSERT_NO_FATAL_FAILURE(CloseReopen(path));
        ASSERT_NO_FATAL_FAILURE(SimpleBatch());
    }

    // The reopened site saved again is the file it was opened from.
    void ExpectResavedSame(const QString& path)
    {
        SCOPED_TRACE("step: 開いた現場を保存");
        const QString again = QFileInfo(path).absolutePath() + QStringLiteral("/再保存.tv8");
        m_fileAnswers.push_back(again);
        ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"名前を付けて保存(&A)..."}));
        ASSERT_EQ(SlopeJobRead(again), SlopeJobRead(path));
    }
    // The sample site shipped with the program.
    static QString ShippedSample()
    {
        return testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-slope.tv8");
    }

    QString m_runDir;

    // The message boxes shown were the expected ones, in their order.
    void CheckBoxes()
    {
        SCOPED_TRACE("step: メッセージ");
        std::vector<QString> texts;
        for (const CMessageBoxRecorder::Entry& e : m_boxes.Entries())
            texts.push_back(QString(e.text));
        ASSERT_EQ(texts.size(), m_expectedBoxes.size()) << [&] {
            std::string all;
            for (const QString& t : texts)
                all += t.toStdString() + "\n---\n";
            return all;
        }();
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_TRUE(texts[i].startsWith(m_expectedBoxes[i])) << texts[i].toStdString();
    }
};

} // namespace

TEST_F(SlopeJob, AWholeJobThroughTheWindowsTwiceInOneRunSavesTheSameSite)
{
    Start();
    QByteArray saved[2];
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        const QString dir = m_dir.filePath(QStringLiteral("run%1").arg(run + 1));
        ASSERT_TRUE(QDir().mkpath(dir));
        m_boxes.Clear();
        m_expectedBoxes.clear();
        SlopeJobShown shown;
        const QString path = dir + QStringLiteral("/現場.tv8");
        ASSERT_NO_FATAL_FAILURE(RunJob(path, shown));
        {
            SCOPED_TRACE("step: 開いた現場");
            const arn::CCase* c = Docs()[1]->GetCase();
            ASSERT_EQ(c->GetCaseName(), CString(u"A-1断面"));
            ASSERT_EQ(QString(SlopeJobValue(c->m_Fs[0], arn::CUnitFilter::Fs)), QString(shown.designatedFs));
            ASSERT_EQ(Docs()[2]->GetCase()->GetCaseName(), CString(u"A-2断面"));
            // The back-calculated strength and the anchors' result came
            // back with the site.
            ASSERT_EQ(QString(SlopeJobValue(Docs()[2]->GetArcCase()->m_adoptC, 3)), QString(shown.reverseC));
            const arn::CArcAnchorResult& anchors = Docs()[2]->GetTaisakukou()->GetAnchor().GetResult();
            ASSERT_EQ(QString::number(anchors.m_AFs[0], 'f', 3), QString(shown.anchorFs));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectResavedSame(path));
        ASSERT_NO_FATAL_FAILURE(CheckBoxes());
        saved[run] = SlopeJobRead(path);
    }
    EXPECT_EQ(saved[0], saved[1]) << "the same job saved another file";
    EXPECT_EQ(saved[0], SlopeJobRead(ShippedSample()))
        << "the shipped sample is not the job's end state: make it again with VELKO_WRITE_SAMPLE=resources/samples";
}

TEST_F(SlopeJob, TheShippedSampleOpensFromTheCommandLineAsTheJobLeftIt)
{
    const QString sample = m_dir.filePath(QStringLiteral("sample-slope.tv8"));
    ASSERT_TRUE(QFile::copy(ShippedSample(), sample));
    Start({CString(sample)});
    ASSERT_EQ(Docs().size(), 3u);
    EXPECT_EQ(Docs()[1]->GetCase()->GetCaseName(), CString(u"A-1断面"));
    EXPECT_EQ(Docs()[2]->GetCase()->GetCaseName(), CString(u"A-2断面"));
    EXPECT_EQ(SiteState().strGenbaPath, CString(sample));
    EXPECT_FALSE(SiteState().bGenbaModified);
    EXPECT_EQ(m_frame->GetWindowText(), CString(u"Tarvisco Version8 - [sample-slope]"));
    // Its designated-slip result is the calculation's on its records.
    const std::array<double, 4> core = LibraryFsPr(*Docs()[1]->GetCase(), Cl());
    EXPECT_EQ(Docs()[1]->GetCase()->m_Fs[0], core[0]);
    // The site's names and the range of its drawing, as the job typed them.
    EXPECT_EQ(Cl().m_siteName, CString(u"北山地区"));
    EXPECT_EQ(Cl().m_lineName, CString(u"A測線"));
    EXPECT_EQ(Cl().m_xMax, 70.0);
    ASSERT_NO_FATAL_FAILURE(ExpectResavedSame(sample));
    // The repeated-arc case holds what its own settings compute: both
    // states, as the README says, each circle's factors those a search by
    // its settings gives again.
    {
        SCOPED_TRACE("step: 見本の繰り返し円弧");
        const arn::CArcCase* arc = Docs()[2]->GetArcCase();
        EXPECT_EQ(arc->GetKey().m_nQuake, 1);
        const arn::CRepMesh* stored = arc->GetResultMesh();
        ASSERT_NE(stored, nullptr);
        arn::CCase work(*Docs()[2]->GetCase());
        arn::CArcSetRadius set(*m_app->GetRepeatList()->Sets().GetAt(0));
        set.SetDataPtr(&work, &Cl(), Docs()[2]->GetArcCase(), m_app->GetRepeatList());
        const std::unique_ptr<arn::CRepMesh> again = set.Calculate();
        ASSERT_NE(again, nullptr);
        ASSERT_EQ(again->m_points.size(), stored->m_points.size());
        int seismic = 0;
        for (size_t i = 0; i < stored->m_points.size(); ++i) {
            EXPECT_EQ(again->m_points[i].fs[0], stored->m_points[i].fs[0]) << i;
            EXPECT_EQ(again->m_points[i].fs[1], stored->m_points[i].fs[1]) << i;
            seismic += stored->m_points[i].fs[1] > 0;
        }
        EXPECT_GT(seismic, 0) << "no circle holds a seismic factor";
    }
    // The repeated-arc case opens its dialog with the circles it holds:
    // nothing asks for a calculation.
    {
        SCOPED_TRACE("step: 繰り返し円弧計算 (開いた見本)");
        m_frame->ActivateCaseAt(2);
        long rows = 0;
        bool hint = true;
        Answer({{CCalcRepeatedArcDlg::IDD, [&](CDialog& d) {
                     rows = static_cast<CCalcRepeatedArcDlg&>(d).ListGrid().GetMaxRows();
                     hint = d.GetDlgItem(CCalcRepeatedArcDlg::IDC_HINT1)->IsWindowVisible();
                     GrabDialog(d, QStringLiteral("job-sample-repeated.png"));
                     d.EndDialog(IDCANCEL);
                 }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"計算(&C)", u"繰り返し円弧計算"}));
        m_script = nullptr;
        EXPECT_GT(rows, 0) << "the list of circles";
        EXPECT_FALSE(hint) << "the dialog asks for 計算開始";
        EXPECT_FALSE(SiteState().bGenbaModified);
    }
    CheckBoxes();
    // The window as a person sees it, kept for a look when asked for.
    if (const QByteArray dir = qgetenv("VELKO_SHOT_DIR"); !dir.isEmpty()) {
        QMainWindow* window = m_frame->MainWindow();
        window->resize(1280, 800);
        window->show();
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < 600)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        window->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/job-sample-window.png"));
    }
}

TEST_F(SlopeJob, ADamagedSampleIsRefusedAndTheOpenSiteStaysAsItWas)
{
    const QString sample = m_dir.filePath(QStringLiteral("sample-slope.tv8"));
    ASSERT_TRUE(QFile::copy(ShippedSample(), sample));
    Start({CString(sample)});
    ASSERT_EQ(Docs().size(), 3u);
    const QByteArray good = SlopeJobRead(sample);
    QByteArray header = good;
    header[0] = char(0xD1); // a version no program wrote
    // A file cut short says so; one whose head no program wrote is of
    // another kind.
    const QString cutShort = QStringLiteral("ファイルが途中で切れています。最後まで保存されていない可能性があります。");
    const QString wrongKind = QStringLiteral("Tarviscoが読み込めるファイル形式ではありません。");
    const struct
    {
        const char* name;
        QByteArray bytes;
        QString why;
    } damaged[] = {{"cut.tv8", good.left(good.size() / 2), cutShort}, {"header.tv8", header, wrongKind},
        {"tail.tv8", good.chopped(7), cutShort}};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        const QString path = m_dir.filePath(QString::fromLatin1(d.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.bytes);
        f.close();
        m_fileAnswers.push_back(path);
        ExpectBox(QStringLiteral("'") + path + QStringLiteral("'を開くことができません。\n") + d.why);
        ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"開く(&O)..."}));
        ASSERT_EQ(Docs().size(), 3u);
        ASSERT_EQ(SiteState().strGenbaPath, CString(sample));
        ASSERT_FALSE(SiteState().bGenbaModified);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectResavedSame(sample));
    CheckBoxes();
}
