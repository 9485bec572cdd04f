/*
 * Fills the report template from the check data set, one named cell at a time, and passes the
 * result to the printer or the preview. Both buttons run BuildReport first, so a report reflects
 * the check boxes and data at the moment of the click. BuildReport starts the template file and
 * then writes the chosen sheets, the summary before the check lists. A sheet's cells are put
 * between BeginSheet and PageEnd. The data set is read through a const pointer and never changed
 * here, and a sheet that cannot be begun stops the build with false.
 */
#include "dialogs/input/MoridokouPrintDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arnplan/MoridokouCheck.h"

#include <functional>

using arn::CMoridokouCheckDataSet;

namespace {

// Every sheet is written whole.
const char16_t* const kMoridokouPrintRange = u"1-99";

// The number follows the keyword with no separator, so "**check" and 12 give "**check12", the name
// the template cell must carry.
CString MoridokouPrintIndexed(const char16_t* keyword, int index)
{
    return CString(keyword) + FormatString(CString(u"%d"), index);
}

// A check's judgement: 1 the check is not made, 2 it is, else not decided.
CString MoridokouPrintCheckText(const char16_t* check, int judgement)
{
    if (judgement == CMoridokouCheckDataSet::kNotRequired)
        return CString(check) + CString(u"を行わない");
    if (judgement == CMoridokouCheckDataSet::kRequired)
        return CString(check) + CString(u"を行う");
    // An undecided check gives empty text, so its cell shows neither sentence.
    return CString();
}

} // namespace

CMoridokouPrintDlg::CMoridokouPrintDlg()
    : CDialog(IDD, nullptr)
{
    SetCommandHandler(IDC_PREVIEW, [this] { OnPreview(); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
}

CMoridokouPrintDlg::~CMoridokouPrintDlg() = default;

CString CMoridokouPrintDlg::StabilityText(int judgement) { return MoridokouPrintCheckText(u"安定照査", judgement); }

CString CMoridokouPrintDlg::DeformationText(int judgement) { return MoridokouPrintCheckText(u"変形照査", judgement); }

// There is no undecided text here: a judgement other than kLevelStudied reads as not studied.
// Level 0 is printed as レベル１ and every other value as レベル２.
CString CMoridokouPrintDlg::LevelText(int level, int judgement)
{
    const CString name(level == 0 ? u"レベル１" : u"レベル２");
    return name + CString(judgement == CMoridokouCheckDataSet::kLevelStudied ? u"の検討を行う" : u"の検討を行わない");
}

void CMoridokouPrintDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"印刷設定"));
    t.SetSize(186, 82);
    t.Add(0, ControlKind::GroupBox, CString(u"出力項目"), 0, 7, 7, 100, 48);
    t.Add(IDC_SUMMARY, ControlKind::CheckBox, CString(u"総括表"), DWORD(BS_AUTOCHECKBOX) | WS_TABSTOP, 16, 20, 80, 10);
    t.Add(IDC_CHECKLIST, ControlKind::CheckBox, CString(u"チェックリスト"), DWORD(BS_AUTOCHECKBOX) | WS_TABSTOP, 16, 36,
        80, 10);
    t.Add(IDC_PREVIEW, ControlKind::PushButton, CString(u"プレビューとExcel出力"), WS_TABSTOP, 7, 62, 100, 14);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 114, 7, 65, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 114, 62, 65, 14);
}

void CMoridokouPrintDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_SUMMARY, m_bSummary);
    DDX_Check(dx, IDC_CHECKLIST, m_bCheckList);
}

BOOL CMoridokouPrintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    OpenSheet();
    return TRUE;
}

void CMoridokouPrintDlg::OpenSheet()
{
    // This only creates the library object and names the template; StartFile in BuildReport opens
    // the file for each report.
    m_sheet.Create(this);
    // The wide form keeps every character of the program's folder.
    m_sheet.FileNameW = arn::GetAppPathFolder() + CString(u"PrnFiles\\ARN帳票関連.xlsx");
}

void CMoridokouPrintDlg::OnClose()
{
    // The sheet was created with this dialog as its parent, so it is released before the base
    // class closes the dialog. BuildReport opens it again when it finds no handle.
    m_sheet.Release();
    CDialog::OnClose();
}

void CMoridokouPrintDlg::Put(const char16_t* keyword, const CString& text)
{
    m_sheet.Cell(CString(keyword), 0, 0).Value = text;
}

// Writes one earthquake level's conditions. The level is added to each keyword, so level 0 fills
// "**p5_fs_str0" and level 1 "**p5_fs_str1".
void CMoridokouPrintDlg::PutLevel(int level)
{
    const CMoridokouCheckDataSet& d = *m_pData;
    const arn::CMoridokouLevelCondition& c = d.m_level[size_t(level)];
    auto put = [&](const char16_t* keyword, const CString& text) {
        m_sheet.Cell(MoridokouPrintIndexed(keyword, level), 0, 0).Value = text;
    };
    if (d.m_levelJudge[size_t(level)] == CMoridokouCheckDataSet::kLevelStudied) {
        put(u"**p5_syousahouhou", c.method);
        // Both methods share the same two value cells, so the captions have to be put along with
        // the values: index 0 shows the safety factor and the seismic coefficient, index 1 the
        // allowed deformation and the wave form.
        if (c.index == 0) {
            put(u"**p5_fs_str", c.fs);
            put(u"**p5_suihei_sindo", c.kh);
            put(u"**anzen_or_henkei", CString(u"安全率"));
            put(u"**sindo_or_hakei", CString(u"設計水平震度"));
        } else if (c.index == 1) {
            put(u"**p5_fs_str", c.deform);
            put(u"**p5_suihei_sindo", c.wave);
            put(u"**anzen_or_henkei", CString(u"許容変形量"));
            put(u"**sindo_or_hakei", CString(u"地震波形"));
        }
        return;
    }
    // For a level that is not studied, the method cell says so and the other four are written
    // empty, so conditions still stored in the data set do not reach the report.
    put(u"**p5_syousahouhou", CString(u"検討を行わない"));
    for (const char16_t* keyword : {u"**p5_fs_str", u"**p5_suihei_sindo", u"**anzen_or_henkei", u"**sindo_or_hakei"})
        put(keyword, CString());
}

namespace {

// The condition rows of pages 1 and 2, and of page 3; the summary puts its
// performance levels between them.
void MoridokouPrintPages12(
    const CMoridokouCheckDataSet& d, const std::function<void(const char16_t*, const CString&)>& put)
{
    put(u"**p2_syousahouhou", d.m_p1Method);
    put(u"**p2_fs_str0", d.m_p1Fs[0]);
    put(u"**p2_fs_str1", d.m_p1Fs[1]);
    put(u"**p2_kajuu0", d.m_p1Load[0]);
    put(u"**p2_kajuu1", d.m_p1Load[1]);
    put(u"**p3_syousahouhou", d.m_p2Method);
    put(u"**p3_tinkaryou_str0", d.m_p2Settle[0]);
    put(u"**p3_tinkaryou_str1", d.m_p2Settle[1]);
    // Lateral displacement counts only when page 2 chose the second method. Otherwise a dash is
    // printed, even if the data set still holds lateral texts from an earlier choice.
    const bool lateral = d.m_nP2Index == 1;
    put(u"**p3_sokuhou_henni0", lateral ? d.m_p2Lateral[0] : CString(u"―"));
    put(u"**p3_sokuhou_henni1", lateral ? d.m_p2Lateral[1] : CString(u"―"));
    put(u"**p3_kajuu0", d.m_p2Load[0]);
    put(u"**p3_kajuu1", d.m_p2Load[1]);
}

void MoridokouPrintPage3(
    const CMoridokouCheckDataSet& d, const std::function<void(const char16_t*, const CString&)>& put)
{
    put(u"**p4_syousahouhou", d.m_p3Method);
    put(u"**p4_fs_str", d.m_p3Fs);
    put(u"**p4_suiatu_str", d.m_p3Pore);
}

} // namespace

void CMoridokouPrintDlg::PutConditions()
{
    // The page helpers are free functions and cannot reach the private Put, so they write through
    // this lambda.
    const auto put = [this](const char16_t* keyword, const CString& text) { Put(keyword, text); };
    MoridokouPrintPages12(*m_pData, put);
    MoridokouPrintPage3(*m_pData, put);
    PutLevel(0);
    PutLevel(1);
}

bool CMoridokouPrintDlg::BeginSheet(const char16_t* sheet)
{
    // A sheet the template lacks ends the report; the library has told the
    // user which one.
    return m_sheet.Page.PageBegin(CString(sheet), CString(kMoridokouPrintRange)) == SHEETCRAFT_OK;
}

// Writes the summary sheet. Each performance level is put just ahead of the conditions it belongs
// to: 0 before pages 1 and 2, 1 before page 3, 2 and 3 before the two earthquake levels.
bool CMoridokouPrintDlg::PutSummary()
{
    const CMoridokouCheckDataSet& d = *m_pData;
    const auto put = [this](const char16_t* keyword, const CString& text) { Put(keyword, text); };
    if (!BeginSheet(u"盛土工指針検討総括表"))
        return false;
    Put(u"**genbamei", d.m_siteName);
    Put(u"**rosenmei", d.m_routeName);
    Put(u"**bikou", d.m_remarks);
    Put(u"**juuyoudohantei_str", d.JuuyoudoHantei_str());
    Put(u"**ninniseinou0", d.m_performance[0]);
    MoridokouPrintPages12(d, put);
    Put(u"**ninniseinou1", d.m_performance[1]);
    MoridokouPrintPage3(d, put);
    Put(u"**ninniseinou2", d.m_performance[2]);
    PutLevel(0);
    Put(u"**ninniseinou3", d.m_performance[3]);
    PutLevel(1);
    m_sheet.Page.PageEnd();
    return true;
}

// Writes three sheets in turn: conditions, importance, study. If a later one cannot be begun, the
// earlier ones are already in the report, but the false result keeps the callers from showing or
// printing it.
bool CMoridokouPrintDlg::PutCheckLists()
{
    const CMoridokouCheckDataSet& d = *m_pData;
    // An index without an item still writes its cell, with empty text.
    auto putItem = [&](int i) {
        const arn::CMoridokouCheckItem* item = d.GetAt(i);
        m_sheet.Cell(MoridokouPrintIndexed(u"**check", i), 0, 0).Value = item ? item->GetHanteiStr() : CString();
    };
    if (!BeginSheet(u"照査条件表"))
        return false;
    PutConditions();
    m_sheet.Page.PageEnd();

    if (!BeginSheet(u"重要度判定チェックリスト"))
        return false;
    // The check items share one numbering over two sheets: 0 to 4 belong to the importance sheet,
    // 5 to 26 to the study sheet below. A new item needs its range extended here and a matching
    // "**check" cell in the template.
    for (int i = 0; i <= 4; ++i)
        putItem(i);
    Put(u"**juuyoudohantei_str", d.JuuyoudoHantei_str());
    const char16_t* const performance[] = {u"**ninniseinou0", u"**ninniseinou1", u"**ninniseinou2", u"**ninniseinou3"};
    for (size_t i = 0; i < 4; ++i)
        Put(performance[i], d.m_performance[i]);
    m_sheet.Page.PageEnd();

    if (!BeginSheet(u"検討チェックリスト"))
        return false;
    for (int i = 5; i <= 26; ++i)
        putItem(i);
    Put(u"**antei1", StabilityText(d.AnteiseiHantei()));
    Put(u"**henkei", DeformationText(d.HenkeiHantei()));
    Put(u"**antei2", StabilityText(d.AnteiseiHantei_page4()));
    Put(u"**lev1", LevelText(0, d.m_levelJudge[0]));
    Put(u"**lev2", LevelText(1, d.m_levelJudge[1]));
    m_sheet.Page.PageEnd();
    return true;
}

bool CMoridokouPrintDlg::BuildReport()
{
    // This runs DoDataExchange, which copies the check boxes into the members tested next; without
    // it the test would see old values.
    UpdateData(TRUE);
    if (!m_bSummary && !m_bCheckList) {
        AfxMessageBox(CString(u"印刷する項目をオンにしてください"), MB_OK);
        return false;
    }
    if (!m_pData)
        return false;
    // The handle is 0 once OnClose has released the sheet, so the template is set up again for a
    // dialog that is used once more.
    if (m_sheet.GetHandle() == 0)
        OpenSheet();
    // Without its template the report cannot be made; the library has
    // told the user why.
    if (m_sheet.Start.StartFile() != SHEETCRAFT_OK)
        return false;
    if (m_bSummary && !PutSummary())
        return false;
    // At least one box is on here. With the summary alone, the first operand is true and the
    // report is done; otherwise the check lists decide the result.
    return !m_bCheckList || PutCheckLists();
}

void CMoridokouPrintDlg::OnPreview()
{
    if (!BuildReport())
        return;
    m_sheet.Option.ViewCaptionW = CString(u"盛土工検討");
    m_sheet.Out.PreView(-1, -1, 1024, 768);
}

void CMoridokouPrintDlg::OnPrint()
{
    if (!BuildReport())
        return;
    // When SetPrinter gives 0, nothing is printed. The dialog stays open, and the next click
    // builds the report anew.
    if (m_sheet.Option.SetPrinter(1, 0) != 0)
        m_sheet.Out.DoPrint(CString(u"Tarvisco 盛土工検討"), 0, -1);
}
