// The safety cross-section sheet: the flow's rows and their results, the
// flow dialog on its copy, the sheet's blocks and centre, the CAD dialog's
// view, layers and file, and the result list's two buttons to them.
#include "ViewFixture.h"
#include "app/AppSystemData.h"
#include "cad/CadOutput.h"
#include "cad/SaftyDanmenCad2Dlg.h"
#include "dialogs/result/CalcResults.h"
#include "dialogs/result/SaftyDanmenDlg.h"
#include "dialogs/result/SaftyDanmenResListDlg.h"
#include "dialogs/result/SaftyDanmenTable.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "framework/CodePage.h"
#include "framework/FileDialog.h"
#include "framework/ui/controls/ColorDialog.h"
#include "dialogs/input/SetCadParamConditionDlg.h"
#include "framework/ui/controls/ComboBox.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/cadwriter/CadWriter.h"
#include "outside/ui/arninput/GridCell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Index 0 of the pairs is the normal state and index 1 the seismic one. The quake mode is 0 for
// normal only, 1 for both and 2 for seismic only. Both factors are filled in whatever the mode, so
// a test can see that a row hides the value of a state the case does not compute. Passing -9e32 as
// pfsNormal stands for no planned factor.
arn::CCase SaftyDanmenResult(const char16_t* name, int quake, int cf, double pfsNormal)
{
    arn::CCase c;
    c.SetCaseName(CString(name));
    c.SetQuake(quake);
    c.m_nCalcType = arn::CCase::kFellenius;
    c.SetCFID(cf);
    c.m_Fs = {1.234, 1.056};
    c.m_PFs = {pfsNormal, 1.0};
    c.m_Pr = {12.5, 30.25};
    return c;
}

// Rounds and formats as the rows are expected to, so the expected text follows the unit settings
// instead of fixed digits. The tests pass item 13 for the factors and 25 for the forces.
CString SaftyDanmenShown(double v, int item)
{
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, item), item);
}

// The texts of the TEXT entities of a DXF file.
std::vector<QString> SaftyDanmenDxfTexts(const QString& path, int& polylines)
{
    std::vector<QString> texts;
    // Set before the file is opened, so a file that cannot be read gives 0 polylines and no texts
    // instead of the caller's old count.
    polylines = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    // A DXF file is a sequence of line pairs, a group code and then its value. The split works on
    // bytes because the texts are in CP932 and are decoded one by one below.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QByteArray entity;
    // Steps by two to stay on the group codes. The bound i + 1 leaves out a last line without a
    // partner, such as the empty piece after the final newline.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        const QByteArray value = lines[i + 1].trimmed();
        // Code 0 opens a new entity. Its type is remembered because the codes that follow, such as
        // the text under code 1, mean something only together with it.
        if (code == 0) {
            entity = value;
            polylines += value == "LWPOLYLINE" ? 1 : 0;
        }
        // Other entity types may use code 1 too, so the type is checked as well as the code.
        if (code == 1 && entity == "TEXT")
            texts.push_back(fw::FromCP932(value));
    }
    return texts;
}

} // namespace

// MatchEntries links flow entries to saved results, and the rows are then built from those links.
// An entry has to agree in name, formula and C-φ number at once; the four entries below include
// one that differs just in the number and one that differs just in the formula.
TEST(SaftyDanmenTableTest, EntriesFindTheirResultByNameFormulaAndCFaiNumber)
{
    arn::CCalcResArray saved;
    // The three results cover the three seismic modes: index 0 computes both states, index 1 the
    // normal one without a planned factor, index 2 the seismic one.
    saved.Add(SaftyDanmenResult(u"現況", 1, -1, 1.2));
    saved.Add(SaftyDanmenResult(u"対策", 0, 2, -9e32));
    saved.Add(SaftyDanmenResult(u"地震", 2, -1, 1.2));
    arn::CSaftyDanmen danmen;
    danmen.SetSize(4);
    const struct
    {
        const char16_t* name;
        int kind;
        int cf;
        int match; // index of the saved result, -1 none
    } entries[] = {
        {u"現況", arn::CCase::kFellenius, -1, 0}, {u"対策", arn::CCase::kFellenius, 2, 1},
        {u"対策", arn::CCase::kFellenius, 3, -1}, // another C-φ number
        {u"現況", arn::CCase::kBishop, -1, -1}, // another formula
    };
    for (int i = 0; i < 4; ++i) {
        danmen.GetAt(i)->m_strCaseName = CString(entries[i].name);
        danmen.GetAt(i)->m_nCalcType = entries[i].kind;
        danmen.GetAt(i)->m_nCFID = entries[i].cf;
        danmen.GetAt(i)->m_strComment = CString(u"コメント");
        // Starting from a wrong link shows that matching also clears: entries 2 and 3 find nothing
        // and must end at null, not at the earthquake result left here.
        danmen.GetAt(i)->m_pCase = saved.GetAt(2); // what an earlier match left
    }
    // The links point into the saved array itself, as the pointer comparison below shows, so that
    // array has to outlive their use.
    CSaftyDanmenTable::MatchEntries(danmen, saved);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(danmen.GetAt(i)->m_pCase, entries[i].match < 0 ? nullptr : saved.GetAt(entries[i].match)) << i;

    // An entry matching no result is an empty row.
    const CSaftyDanmenRow none = CSaftyDanmenTable::FlowRow(*danmen.GetAt(2));
    for (size_t col = 2; col <= 8; ++col)
        EXPECT_TRUE(none.text[col].IsEmpty()) << col;

    // Both states; the planned factor decides whether a force is shown.
    const CSaftyDanmenRow both = CSaftyDanmenTable::FlowRow(*danmen.GetAt(0));
    // Entry 0 has the C-φ number -1. The column stays empty for it, while entry 1 with number 2
    // shows "2".
    EXPECT_TRUE(both.text[2].IsEmpty()) << "no C-φ number below 1";
    EXPECT_EQ(both.text[3], CString(u"現況"));
    EXPECT_EQ(both.text[4], CString(u"コメント"));
    // Columns 5 and 6 hold the normal and seismic factors, 7 and 8 the normal and seismic forces.
    EXPECT_EQ(both.text[5], SaftyDanmenShown(1.234, 13));
    EXPECT_EQ(both.text[6], SaftyDanmenShown(1.056, 13));
    EXPECT_EQ(both.text[7], SaftyDanmenShown(12.5, 25));
    EXPECT_EQ(both.text[8], SaftyDanmenShown(30.25, 25));
    EXPECT_EQ(both.normalBack, RGB(255, 255, 192));
    EXPECT_EQ(both.seismicBack, RGB(255, 255, 192));

    // Normal only, no planned factor: no force, the seismic columns grey.
    const CSaftyDanmenRow normal = CSaftyDanmenTable::FlowRow(*danmen.GetAt(1));
    EXPECT_EQ(normal.text[2], CString(u"2"));
    // The result still carries a seismic factor of 1.056 and a normal force of 12.5. The first is
    // hidden because mode 0 does not compute the seismic state, the second because the planned
    // factor is missing.
    EXPECT_EQ(normal.text[5], SaftyDanmenShown(1.234, 13));
    EXPECT_EQ(normal.text[7], CString(u"---   "));
    EXPECT_EQ(normal.text[6], CString(u"---   "));
    EXPECT_EQ(normal.text[8], CString(u"---   "));
    EXPECT_EQ(normal.seismicBack, RGB(208, 208, 208));

    // Seismic only in the result list: the normal columns grey.
    const CSaftyDanmenRow seismic = CSaftyDanmenTable::ResultRow(*saved.GetAt(2));
    // Built straight from a result without an entry. The background of a computed state also
    // differs from the flow's: (255, 255, 208) here against (255, 255, 192) there.
    EXPECT_EQ(seismic.text[5], CString(u"---   "));
    EXPECT_EQ(seismic.text[7], CString(u"---   "));
    EXPECT_EQ(seismic.text[6], SaftyDanmenShown(1.056, 13));
    EXPECT_EQ(seismic.normalBack, RGB(208, 208, 208));
    EXPECT_EQ(seismic.seismicBack, RGB(255, 255, 208));
}

// Checks the geometry without a dialog: the drawing centre and the block unit from paper and
// scale, then the block positions of the patterns, then the moves by hand.
TEST(SaftyDanmenSheetTest, BlocksCentreAndNudgesFollowThePaperScaleAndPattern)
{
    arn::CConditionList cl(false);
    // The range is 100 m by 40 m from the origin. Its middle gives the centre x of 50 expected
    // below.
    cl.m_xMin = 0;
    cl.m_xMax = 100;
    cl.m_yMin = 0;
    cl.m_yMax = 40;
    arn::CCadSetting setting;
    setting.m_nPaper = 3; // A3
    setting.m_nScale = 3; // 1:100
    arn::CSaftyDanmen danmen;
    arn::CCase single;
    CCadOutput output;
    output.SetConditionList(&cl, &single);
    // The output reads the setting through this address. Changing m_nPaper further down therefore
    // takes effect at the next SetSaftyDanmenPos without handing the setting over again.
    output.SetCadSetting(&setting);
    output.SetSaftyDanmen(&danmen);

    // Half A3 at 1:100 is 21 m by 14.85 m; the font scale 0.5 m, the
    // title offset three of it, the margin one.
    double cx = 0, cy = 0;
    output.GetDrawCenter(cx, cy);
    EXPECT_DOUBLE_EQ(cx, 50.0);
    EXPECT_DOUBLE_EQ(cy, 14.85 - 1.5);
    output.SetSaftyDanmenPos();
    // The block unit is a fifth of the half sheet less its margin: (21 - 0.5) / 5 = 4.1 m across
    // and (14.85 - 0.5) / 5 = 2.87 m up.
    EXPECT_DOUBLE_EQ(output.BlockUnitX(), (21 - 0.5) / 5);
    EXPECT_DOUBLE_EQ(output.BlockUnitY(), (14.85 - 0.5) / 5);
    // A1 has the margin of two font scales and the offset of four.
    setting.m_nPaper = 1;
    output.SetSaftyDanmenPos();
    EXPECT_DOUBLE_EQ(output.BlockUnitX(), (42.05 - 1.0) / 5);
    output.GetDrawCenter(cx, cy);
    // Half A1 at 1:100 is 29.7 m high, the title offset 2.0 m: the range's
    // bottom (y 0) would stand at 29.7 - 2.0 under the centre, the paper's
    // edge at y -2.0 and the inner frame's (two font scales in) at -1.0.
    // The ruler's x values hang from one font scale (0.5 m) under y 0,
    // the widest "100" three characters of 0.25 m: down to -1.25, 0.25 m
    // under the frame. The paper rises by that: the centre at 27.45.
    EXPECT_NEAR(cy, 29.7 - 2.0 - 0.25, 1e-9);

    using P = arn::CSaftyDanmenCadPos;
    // A reference into the record the output works on, so assigning P() resets the positions in
    // place and the results can be read from it after a call.
    P& pos = danmen.GetCadPos();
    const struct
    {
        int pattern;
        int cf;
        bool flow;
        int flowSize;
        // NAN compares unequal even to itself, so the loop has to test these columns with
        // std::isnan before it can compare a position.
        double tableX, tableY, cfaiX, cfaiY; // NAN: not placed
    } rows[] = {
        {0, -1, false, 0, -3.5, 4.0, NAN, NAN},
        {0, 2, false, 0, -1.5, 4.0, -3.5, 4.0},
        {1, 2, false, 0, -2.0, 4.0, 1.5, 4.0},
        {2, -1, true, 5, 1.8, 1.25, 1.8, 0.05},
    };
    // With a C-φ number, pattern 0 gives the graph the place at x -3.5 and moves the table from
    // there to -1.5. Pattern 1 puts the table at -2.0 and the graph at 1.5.
    for (const auto& r : rows) {
        pos = P();
        // The graph's position starts as NAN. If it is still NAN after the call, the graph was not
        // placed; a start value of 0 could not be told from a real position.
        pos.m_x[P::kCFai] = pos.m_y[P::kCFai] = NAN;
        pos.m_nPattern = r.pattern;
        single.SetCFID(r.cf);
        danmen.SetSize(r.flowSize);
        // A null case makes this the sheet of the whole flow, which then takes its length from the
        // size set just above.
        output.SetConditionList(&cl, r.flow ? nullptr : &single);
        output.SetSaftyDanmenPos();
        EXPECT_DOUBLE_EQ(pos.m_x[P::kTable], r.tableX) << r.pattern;
        EXPECT_NEAR(pos.m_y[P::kTable], r.tableY, 1e-12) << r.pattern;
        if (std::isnan(r.cfaiX)) {
            EXPECT_TRUE(std::isnan(pos.m_x[P::kCFai])) << "no graph without a C-φ set";
        } else {
            EXPECT_DOUBLE_EQ(pos.m_x[P::kCFai], r.cfaiX) << r.pattern;
            EXPECT_NEAR(pos.m_y[P::kCFai], r.cfaiY, 1e-12) << r.pattern;
        }
    }

    // Arrows move only the ticked blocks, and only by hand.
    pos = P();
    pos.m_bMove[P::kSection] = pos.m_bMove[P::kTable] = 1;
    output.MoveFigurePos(0);
    EXPECT_EQ(pos.m_y[P::kSection], 0.0) << "pattern A is not moved by hand";
    pos.m_nPattern = 3;
    // Direction 0 is up and 3 is right, each a step of 0.1. The call with 7 is no direction and
    // must change nothing, otherwise the exact 0.1 below would not hold.
    output.MoveFigurePos(0);
    output.MoveFigurePos(3);
    output.MoveFigurePos(7);
    EXPECT_DOUBLE_EQ(pos.m_y[P::kSection], 0.1);
    EXPECT_DOUBLE_EQ(pos.m_x[P::kTable], 0.1);
    // The flow and the graph are not ticked, so the same calls leave them at 0.
    EXPECT_EQ(pos.m_x[P::kFlow], 0.0);
    EXPECT_EQ(pos.m_y[P::kCFai], 0.0);
    // Back to a pattern: its blocks are placed again.
    pos.m_nPattern = 0;
    // Placing by a pattern overwrites what was moved by hand: the section goes from 0.1 to -1.0.
    output.SetSaftyDanmenPos();
    EXPECT_DOUBLE_EQ(pos.m_y[P::kSection], -1.0);
}

// The same record goes through the flow dialog twice. The first pass ends with IDCANCEL and must
// leave it untouched, the second ends with IDOK and must store the edits.
TEST_F(ViewTest, SafetyFlowDialogEditsACopyThatOnlyItsDrawButtonStores)
{
    // A fatal failure inside a helper ends just the helper. This wrapper ends the test too, so
    // nothing below runs on a case that was not opened.
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::CCalcResArray saved;
    saved.Add(SaftyDanmenResult(u"現況", 1, -1, 1.2));
    saved.Add(SaftyDanmenResult(u"対策後", 0, 2, 1.2));
    arn::CSaftyDanmen danmen;
    danmen.SetSize(2);
    danmen.SetCaseParam(0, saved.GetAt(0), &Cl());
    // This name is in no saved result. The entry must show an empty row in the dialog and still
    // keep its own name and comment.
    danmen.GetAt(1)->m_strCaseName = CString(u"消えた結果");
    danmen.GetAt(1)->m_strComment = CString(u"残すコメント");

    // "閉じる" after a lowered count and a picked case: nothing changes.
    std::vector<UINT> opened;
    // The script is called for each dialog that opens, nested ones included, so it tells them
    // apart by template ID. The list opened by a press in the flow grid runs through here and
    // closes before that press returns.
    m_script = [&](CDialog& d) {
        opened.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == CSaftyDanmenResListDlg::IDD) {
            auto& list = static_cast<CSaftyDanmenResListDlg&>(d);
            EXPECT_EQ(list.Grid().GetMaxRows(), 2);
            EXPECT_EQ(arn::GetTextStr(&list.Grid(), 2, 2), CString(u"対策後"));
            EXPECT_EQ(arn::GetTextStr(&list.Grid(), 1, 2), CString(u"2"));
            GrabDialog(d, QStringLiteral("safty-danmen-reslist.png"));
            // Cells are addressed by column and then row, so this chooses the second result, 対策後.
            list.Grid().SetActiveCell(1, 2);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        auto& flow = static_cast<CSaftyDanmenDlg&>(d);
        CSpread7& g = flow.FlowGrid();
        EXPECT_EQ(g.GetMaxRows(), 2);
        EXPECT_EQ(arn::GetTextStr(&g, 3, 1), CString(u"現況"));
        EXPECT_TRUE(arn::GetTextStr(&g, 3, 2).IsEmpty()) << "no result of that name";
        EXPECT_FALSE(g.CanEdit(4, 1)) << "the first entry has no step before it";
        EXPECT_FALSE(d.GetDlgItem(CSaftyDanmenDlg::IDC_PICTURE_BIKOU)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(CSaftyDanmenDlg::IDC_PICTURE)->IsWindowVisible());
        EXPECT_FALSE(flow.RemarksGrid().CanEdit(1, 1));
        GrabDialog(d, QStringLiteral("safty-danmen-flow.png"));
        // Pressing the cell in column 1 opens the result list for that row. The name checked next
        // shows that the pick went into the dialog's grid.
        g.UserPress(1, 2);
        EXPECT_EQ(arn::GetTextStr(&g, 3, 2), CString(u"対策後"));
        flow.CountEdit().SetValue(1);
        // The handler is called directly after the value is set, and the row count is checked
        // against its effect.
        flow.OnCountChanged();
        EXPECT_EQ(g.GetMaxRows(), 1);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    };
    {
        // The dialog lives in its own block, so it is gone before the record is examined.
        CSaftyDanmenDlg dlg;
        dlg.SetData(&saved, &danmen, &Cl());
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(opened, (std::vector<UINT> {CSaftyDanmenDlg::IDD, CSaftyDanmenResListDlg::IDD}));
    ASSERT_EQ(danmen.GetSize(), 2);
    // The grid showed 対策後 in this row and a count of 1 before the dialog closed. The old name and
    // the size of 2 prove that those edits were made on a copy.
    EXPECT_EQ(danmen.GetAt(1)->m_strCaseName, CString(u"消えた結果"));

    // "断面表示": three entries, a picked result with its comment, the
    // remarks; the unmatched entry keeps its comment.
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CSaftyDanmenResListDlg::IDD) {
            static_cast<CSaftyDanmenResListDlg&>(d).Grid().SetActiveCell(1, 2);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        auto& flow = static_cast<CSaftyDanmenDlg&>(d);
        CSpread7& g = flow.FlowGrid();
        flow.CountEdit().SetValue(3);
        flow.OnCountChanged();
        EXPECT_EQ(g.GetMaxRows(), 3);
        // Opens the result list for row 3, whose script branch above picks result 2 and returns
        // here before the comment is typed.
        flow.OnSelectCase(3);
        EXPECT_TRUE(g.UserEdit(4, 3, CString(u"アンカー工")));
        // Refusing the edit is also what protects the comment of an unmatched entry: it is still
        // 残すコメント after storing.
        EXPECT_FALSE(g.UserEdit(4, 2, CString(u"上書き"))) << "a row without a result takes no comment";
        d.CheckDlgButton(CSaftyDanmenDlg::IDC_BIKOU, BST_CHECKED);
        // CheckDlgButton sets the tick without notifying the dialog. The command has to be sent as
        // a click would send it, so that the remarks picture appears.
        d.SendMessage(WM_COMMAND, CSaftyDanmenDlg::IDC_BIKOU, 0);
        EXPECT_TRUE(d.GetDlgItem(CSaftyDanmenDlg::IDC_PICTURE_BIKOU)->IsWindowVisible());
        EXPECT_TRUE(flow.RemarksGrid().UserEdit(3, 1, CString(u"備考A")));
        GrabDialog(d, QStringLiteral("safty-danmen-flow-remarks.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    {
        CSaftyDanmenDlg dlg;
        dlg.SetData(&saved, &danmen, &Cl());
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    // The script belongs to the fixture and may hold references to locals of this test, so it is
    // taken away before they go out of scope.
    m_script = nullptr;
    ASSERT_EQ(danmen.GetSize(), 3);
    EXPECT_EQ(danmen.GetAt(1)->m_strComment, CString(u"残すコメント"));
    EXPECT_EQ(danmen.GetAt(2)->m_strCaseName, CString(u"対策後"));
    EXPECT_EQ(danmen.GetAt(2)->m_nCFID, 2);
    EXPECT_EQ(danmen.GetAt(2)->m_strComment, CString(u"アンカー工"));
    EXPECT_EQ(danmen.m_bBikou, 1);
    // Column 3 of the remarks grid is index 2 of the stored array.
    EXPECT_EQ(danmen.m_strBikou[2], CString(u"備考A"));
}

// One long script walks through the sheet dialog: view, layers, scale, layout, colours, then
// output attempts that are refused and one that succeeds. A second dialog then checks what the
// first one left behind.
TEST_F(ViewTest, SafetySheetDialogSetsTheViewMergesLayersAndWritesTheFileOnlyWhenItCan)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    m_case->m_Fs = {1.234, -9e32};
    arn::CCadSetting setting;
    setting.m_nPaper = 3;
    setting.m_nScale = 3;
    // Two items of one layer name: one CAD layer, the first one's.
    setting.GetLayerSetting(4)->m_layerName = setting.GetLayerSetting(0)->m_layerName;
    arn::CCadSetting defaults;
    arn::CSaftyDanmen danmen;
    CAppSystemData& system = m_app->GetSystemData();
    // With no type kept from an earlier output, the first request has to propose DXF. The value is
    // checked again after the file is written.
    system.m_strDefaultCad.Empty();
    QTemporaryDir dir;
    std::vector<CString> chosen;
    std::vector<FileDialogRequest> asked;
    // Stands in for the file dialog. It records the request and hands out the queued paths in
    // order; with nothing queued it answers as if the user had cancelled.
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest& r, CString& path) {
        asked.push_back(r);
        if (chosen.empty())
            return int(IDCANCEL);
        path = chosen.front();
        chosen.erase(chosen.begin());
        return int(IDOK);
    });
    const QString keep = QDir::temp().filePath(QStringLiteral("tarvis8-view"));
    QDir().mkpath(keep);
    const QString dxf = keep + QStringLiteral("/safty-danmen.DXF");
    // This folder is not removed at the end, unlike the temporary one. An older file has to go
    // first, or reading it below could succeed although nothing was written.
    QFile::remove(dxf);

    m_script = [&](CDialog& d) {
        auto& dlg = static_cast<CSaftyDanmenCad2Dlg&>(d);
        // A reference, not a copy, so the later checks of scale and layers see the view as it is
        // after each command.
        const CV_Zl5Gen7& cad = dlg.GetCad();
        double cx = 0, cy = 0;
        dlg.Output().GetDrawCenter(cx, cy);
        // The drawing centre at the middle of A3, 1:100.
        const CadPoint middle = cad.ToPaper(cx, cy);
        EXPECT_DOUBLE_EQ(middle.x, 210.0);
        EXPECT_DOUBLE_EQ(middle.y, 148.5);
        EXPECT_EQ(cad.Scale(), 100);
        int named = 0;
        for (const CadLayer& l : cad.Layers())
            named += l.name == setting.GetLayerSetting(0)->m_layerName ? 1 : 0;
        EXPECT_EQ(named, 1);
        // Items 0 and 4 carry the same name. They have to share one layer ID as well, or figures
        // of item 4 would refer to a layer the view does not have.
        EXPECT_EQ(setting.GetLayerSetting(4)->m_nLayerID, setting.GetLayerSetting(0)->m_nLayerID);
        bool title = false;
        for (const CadFigure& f : cad.Figures())
            title = title || (f.kind == CadFigure::Text && f.text == CString(u"安定解析断面図"));
        EXPECT_TRUE(title);
        // A name typed with blanks round it is read back trimmed and joins
        // the layer of that name.
        const CString first = setting.GetLayerSetting(0)->m_layerName;
        // Row 2 of the layer grid is setting index 1, and the click on row 4 below reaches index 3
        // in the same way.
        EXPECT_TRUE(dlg.LayerGrid().UserEdit(3, 2, CString(u" ") + first + CString(u" ")));
        EXPECT_EQ(setting.GetLayerSetting(1)->m_layerName, first);
        EXPECT_EQ(setting.GetLayerSetting(1)->m_nLayerID, setting.GetLayerSetting(0)->m_nLayerID);
        // At 1:100 the 60 m do not fit the 41 m inside A3's frame: "CAD出力"
        // is refused with the scale that fits, 1:200 (82 m inside), and
        // asks for no file.
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(m_boxes.LastText().ToQString().contains(QStringLiteral("1:200")))
            << m_boxes.LastText().ToQString().toStdString();
        EXPECT_TRUE(asked.empty());
        // A modal result below zero means the dialog has not been ended. The check recurs after
        // each refused output.
        EXPECT_LT(d.GetModalResult(), 0);
        // The section is 60 m wide: 1:200 puts it on the sheet.
        auto* scale = static_cast<CComboBox*>(d.GetDlgItem(CSaftyDanmenCad2Dlg::IDC_SCALE));
        scale->SetCurSel(2);
        // SetCurSel sends no CBN_SELCHANGE, so the notification is sent by hand; without it the
        // setting and the view would keep the old scale.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CSaftyDanmenCad2Dlg::IDC_SCALE, CBN_SELCHANGE), 0);
        EXPECT_EQ(setting.m_nScale, 2);
        EXPECT_EQ(cad.Scale(), 200);
        // The arrows are for the hand-made layout only.
        EXPECT_FALSE(d.GetDlgItem(CSaftyDanmenCad2Dlg::IDC_UP)->IsWindowEnabled());
        d.CheckRadioButton(CSaftyDanmenCad2Dlg::IDC_PATTERN_A, CSaftyDanmenCad2Dlg::IDC_PATTERN_MANUAL,
            CSaftyDanmenCad2Dlg::IDC_PATTERN_MANUAL);
        d.SendMessage(WM_COMMAND, CSaftyDanmenCad2Dlg::IDC_PATTERN_MANUAL, 0);
        EXPECT_TRUE(d.GetDlgItem(CSaftyDanmenCad2Dlg::IDC_UP)->IsWindowEnabled());
        d.CheckDlgButton(CSaftyDanmenCad2Dlg::IDC_MOVE_TABLE, BST_CHECKED);
        d.SendMessage(WM_COMMAND, CSaftyDanmenCad2Dlg::IDC_MOVE_TABLE, 0);
        // Read after the switch to the manual layout, because the arrow moves the table from
        // wherever the pattern had put it.
        const double before = danmen.GetCadPos().m_x[arn::CSaftyDanmenCadPos::kTable];
        MSG key {};
        key.message = WM_KEYDOWN;
        key.wParam = VK_RIGHT;
        // Arrow keys are handled before normal dispatch. The return value true says the key was
        // consumed and does not go on to the focused control.
        EXPECT_TRUE(dlg.PreTranslateMessage(&key));
        EXPECT_DOUBLE_EQ(danmen.GetCadPos().m_x[arn::CSaftyDanmenCadPos::kTable], before + 0.1);
        GrabDialog(d, QStringLiteral("safty-danmen-cad.png"));

        // A colour cell clicked: the colour chosen goes to the layer and
        // its pen.
        const CColorDialog::Handler colours = CColorDialog::SetHandler([](CColorDialog& c) {
            c.m_cc.rgbResult = RGB(10, 20, 30);
            return intptr_t(IDOK);
        });
        dlg.LayerGrid().UserClick(4, 4);
        CColorDialog::SetHandler(colours);
        EXPECT_EQ(setting.GetLayerSetting(3)->m_color, RGB(10, 20, 30));
        EXPECT_EQ(dlg.LayerGrid().CellAt(4, 4)->back, RGB(10, 20, 30));
        // The pen is looked up the way a figure finds it, by kind and layer ID, which shows that
        // the colour reached the drawing and not just the grid cell.
        const CadPen* water = cad.PenOf(CadFigure {CadFigure::Polyline, setting.GetLayerSetting(3)->m_nLayerID});
        ASSERT_NE(water, nullptr);
        EXPECT_EQ(water->colour, RGB(10, 20, 30));

        // Every layer off: a warning, no file asked for.
        d.SendMessage(WM_COMMAND, CSaftyDanmenCad2Dlg::IDC_ALL_OFF, 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(m_boxes.LastText(), CString(u"表示レイヤが全てOFFになっています。"));
        EXPECT_TRUE(asked.empty());
        EXPECT_LT(d.GetModalResult(), 0);
        // Needed for the outputs that follow: with the layers still off they would stop at the
        // same warning and ask for no file.
        d.SendMessage(WM_COMMAND, CSaftyDanmenCad2Dlg::IDC_ALL_ON, 0);

        // A refused type: the writer's message, the dialog stays.
        chosen = {CString(dir.filePath(QStringLiteral("x.dwg")))};
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_NE(m_boxes.LastText(), CString(u"CAD出力が完了しました"));
        EXPECT_LT(d.GetModalResult(), 0);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].defExt, CString(u"dxf")) << "a first output proposes DXF";
        EXPECT_EQ(asked[0].filterIndex, 3);
        // On a one-case sheet the proposed file name is the name of the case. The flow sheet
        // further down proposes none.
        EXPECT_EQ(asked[0].fileName, CString(u"ケース1"));

        chosen = {CString(dxf)};
        // The same dialog is used again after the refused file. This time it reports completion
        // and ends with IDOK.
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(m_boxes.LastText(), CString(u"CAD出力が完了しました"));
        EXPECT_EQ(d.GetModalResult(), IDOK);
    };
    {
        CSaftyDanmenCad2Dlg dlg;
        dlg.SetCadSetting(&setting);
        dlg.SetDefCadSetting(&defaults);
        dlg.SetData(&Cl(), m_case, &danmen);
        dlg.DoModal();
    }
    // The path ended in ".DXF", so the type was taken from the chosen file and lowered.
    EXPECT_EQ(system.m_strDefaultCad, CString(u"dxf")) << "kept in lower case";
    EXPECT_EQ(danmen.GetCadPos().m_nPattern, 3) << "the layout stays with the site";
    int polylines = 0;
    const std::vector<QString> texts = SaftyDanmenDxfTexts(dxf, polylines);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("安定解析断面図")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("ケース1")), 0) << "no flow on a one-case sheet";
    EXPECT_GE(polylines, 3 + 3) << "paper edge, frame, title line and the section's lines";

    // The next output starts on the type kept; before it, "既定値" shows
    // the defaults for a look only and the site's settings take them.
    asked.clear();
    defaults.m_nPaper = 4;
    defaults.m_nScale = 1; // 1:500: the 60 m take 120 mm of A4's 287
    bool looked = false;
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CSetCadParamConditionDlg::IDD) {
            // The missing save button is the sign of the look-only mode. OK still has to carry the
            // defaults over to the site's settings, paper 4 among them.
            looked = !d.GetDlgItem(CSetCadParamConditionDlg::IDC_SAVE)->IsWindowVisible();
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        d.SendMessage(WM_COMMAND, CSaftyDanmenCad2Dlg::IDC_DEFAULTS, 0);
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(CSaftyDanmenCad2Dlg::IDC_PAPER))->GetCurSel(), 4);
        EXPECT_EQ(static_cast<CSaftyDanmenCad2Dlg&>(d).GetCad().Paper(), 4);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    {
        CSaftyDanmenCad2Dlg dlg;
        dlg.SetCadSetting(&setting);
        dlg.SetDefCadSetting(&defaults);
        dlg.SetData(&Cl(), nullptr, &danmen);
        dlg.DoModal();
    }
    EXPECT_TRUE(looked) << "the defaults dialog in its look-only mode";
    EXPECT_EQ(setting.m_nPaper, 4);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].filterIndex, 3);
    EXPECT_TRUE(asked[0].fileName.IsEmpty()) << "the flow has no one name";
    // The handler refers to locals of this test, so the previous one must be back before they are
    // destroyed.
    SetFileDialogHandler(previous);
    m_script = nullptr;
}

// Follows the two buttons of the result list. One opens the sheet directly for the chosen row, the
// other goes through the flow dialog first.
TEST_F(ViewTest, ResultListOpensTheSheetForOneResultAndAfterTheFlow)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    // The result store is shared by the tests of the program, so results left by an earlier one
    // would shift the rows used here.
    ClearCalcResults();
    for (const char16_t* name : {u"結果1", u"結果2"}) {
        arn::CCase r = *m_case;
        r.SetCaseName(CString(name));
        r.m_Fs = {1.25, -9e32};
        AddCalcResult(r, Cl());
    }
    std::vector<UINT> opened;
    const arn::CCase* single = nullptr;
    bool flowSheet = false;
    int flowSize = -1;
    m_script = [&](CDialog& d) {
        opened.push_back(d.GetTemplateId());
        switch (d.GetTemplateId()) {
        case CSaftyItiranDlg::IDD: {
            auto& list = static_cast<CSaftyItiranDlg&>(d);
            list.Grid().UserMoveTo(1, 2);
            // The sheet opens inside this call and the script closes it before the call returns.
            // The selection checked next is zero-based, so row 2 is index 1.
            d.SendMessage(WM_COMMAND, CSaftyItiranDlg::IDC_DANMEN_ONE, 0);
            EXPECT_EQ(SelCalcResultIndex(), 1);
            d.SendMessage(WM_COMMAND, CSaftyItiranDlg::IDC_DANMEN_FLOW, 0);
            d.EndDialog(IDCANCEL);
            return;
        }
        case CSaftyDanmenDlg::IDD: {
            auto& flow = static_cast<CSaftyDanmenDlg&>(d);
            flow.CountEdit().SetValue(2);
            flow.OnCountChanged();
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        case CSaftyDanmenCad2Dlg::IDD: {
            auto& sheet = static_cast<CSaftyDanmenCad2Dlg&>(d);
            bool heading = false;
            for (const CadFigure& f : sheet.GetCad().Figures())
                heading = heading || (f.kind == CadFigure::Text && f.text == CString(u"対策工フロー図"));
            // The list is the first dialog and the one-result sheet the second. At the flow's
            // sheet there are four entries, which sends it to the other branch.
            if (opened.size() == 2)
                single = heading ? nullptr : GetCalcResult(1);
            else {
                flowSheet = heading;
                flowSize = GetSaftyDanmen()->GetSize();
            }
            d.EndDialog(IDCANCEL);
            return;
        }
        default:
            d.EndDialog(IDCANCEL);
        }
    };
    CSaftyItiranDlg dialog;
    dialog.SetConditionList(&Cl());
    dialog.DoModal();
    m_script = nullptr;
    EXPECT_EQ(opened,
        (std::vector<UINT> {
            CSaftyItiranDlg::IDD, CSaftyDanmenCad2Dlg::IDD, CSaftyDanmenDlg::IDD, CSaftyDanmenCad2Dlg::IDD}));
    EXPECT_NE(single, nullptr) << "the one-result sheet has no flow";
    EXPECT_TRUE(flowSheet);
    EXPECT_EQ(flowSize, 2);
    ClearCalcResults();
    // The selection is a global index as well. It goes back to -1, no selection, together with the
    // emptied store.
    SelCalcResultIndex() = -1;
}

TEST_F(ViewTest, AnEmptyResultListPicksNothingAndTheEntryStays)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    arn::CCalcResArray none;
    arn::CSaftyDanmen danmen;
    danmen.SetSize(1);
    danmen.GetAt(0)->m_strCaseName = CString(u"元のまま");
    m_script = [&](CDialog& d) {
        if (d.GetTemplateId() == CSaftyDanmenResListDlg::IDD) {
            // OK is pressed although there is no row to pick, so the list has nothing to give back
            // to the entry.
            d.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        static_cast<CSaftyDanmenDlg&>(d).FlowGrid().UserPress(1, 1);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    CSaftyDanmenDlg dlg;
    dlg.SetData(&none, &danmen, &Cl());
    // The flow is closed with OK, not cancelled, so the entry is really stored. The old name below
    // therefore shows that an empty pick does not blank it.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    m_script = nullptr;
    EXPECT_EQ(danmen.GetAt(0)->m_strCaseName, CString(u"元のまま"));
}
