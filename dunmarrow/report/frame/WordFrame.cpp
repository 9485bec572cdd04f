// The Word report frame: template choice by the print switches, the figures
// the group needs, the server run and the title and cover blocks.
#include "framework/MessageBox.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Case.h"
#include "model/Core.h"
#include "model/Data.h"
#include "report/frame/AnteiCoverRows.h"

#include <QFileInfo>
#include <QImage>

#include <vector>

namespace {

// Candidate quake slots of the figures, in the order they are tried.
std::vector<int> FigureSlots(int type)
{
    // The caller takes the first slot that is switched on and usable, so the order is a
    // precedence. With type 6, slot 0 wins over 2 and 3; with type 0, slots 0 and 1 are not looked
    // at.
    if (type == 0)
        return {2, 3};
    if (type >= 5 && type <= 8)
        return {0, 2, 3};
    return {0, 1};
}

// The choice has to stay in step with printDetailWord, whose sections insert blocks into the
// template opened here: type 8 opens LiqRoadH29.docx and runs PrintRoadH29Word. Type 9 has a
// template of its own but shares PrintArchWord with the default case.
CString DetailTemplate(int type)
{
    switch (type) {
    case 0:
        return CString("LiqRoad.docx");
    case 1:
        return CString("LiqSewer.docx");
    case 2:
        return CString("LiqWater.docx");
    case 5:
        return CString("LiqRoadH24.docx");
    case 6:
        return CString("LiqRiver.docx");
    case 7:
        return CString("LiqSewerH26.docx");
    case 8:
        return CString("LiqRoadH29.docx");
    case 9:
        return CString("LiqArch2019.docx");
    default:
        // Harbor has no template of its own: its report, which says that no
        // judgement is made, is written into that of the building standard.
        return CString("LiqArch.docx");
    }
}

} // namespace

// An empty string means that the output may go ahead. The switches are tested in the precedence
// PrintWord uses for its templates, so the condition checked here belongs to the report that would
// really be written. When several are on, the first match decides.
CString CCore::WordOutProblem() const
{
    const tagPRINTINFO& info = m_PrintInfo;
    // The detail report needs a selected point. The harbour text and the summary list pass without
    // one; PrintWord then leaves out the point's figures and its DE calculation.
    if (info.bJudge && !CData::IsRefHarbour(GetType()) && !info.bJudgeList
        && m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze() == nullptr)
        return CString(u"解析地点が選択されていません");
    if (info.bJudge || info.bKaiseki)
        return CString();
    // SCP comes before GD and GD before the sheet piles, as in PrintWord. With bGD and bArw both
    // on, measure is 2, so the result of the sheet piles is neither asked for nor printed.
    const int measure = info.bSCP ? 1 : info.bGD ? 2 : info.bArw ? 4 : 0;
    if (measure != 0)
        return GetReportMeasure(measure) ? CString() : CString(u"出力する対策工の計算結果がありません");
    // Both stability reports print the active case and are refused without one. The slice report
    // below passes without a case, and PrintWord then draws its left side.
    if (info.bAntei[0] || info.bAntei[1])
        return m_CoreMeasure.m_CaseArray.GetActiveCase() ? CString()
                                                         : CString(u"安定計算書を出力するケースがありません。");
    if (info.bSlice[0] || info.bSlice[1])
        return CString();
    // The map sheets are drawn to scale on their paper; no Word report
    // holds them.
    if (info.bGamen || info.bPLMap || info.bHazard[0] || info.bHazard[1] || info.bHazard[2] || info.bHazard[3])
        return MapSheetsHaveNoWord();
    return CString(u"Word出力する帳票が選択されていません。");
}

CString CCore::MapSheetsHaveNoWord()
{
    return CString(u"平面図・PL値マップ・ハザードマップはWord出力できません。\n"
                   u"Wordの帳票はマップを縮尺どおりに収められないためです。\n"
                   u"「印刷」で用紙に出力するか、CAD出力をお使いください。");
}

// Returns 0 when the output is refused, the template is missing or the save fails, otherwise the
// value of SaveAs. The checks and the template choice come before the server is created, so those
// early returns leave nothing to close.
int CCore::PrintWord(CData* data, const CString& path)
{
    const tagPRINTINFO& info = m_PrintInfo;
    const int type = GetType();
    const CPrmQuake& quake = m_CoreCommon.m_PrmQuake;
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    CPrmAnapack* point = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();

    // Figures of an earlier run must never reach this document.
    for (CBitmap& bitmap : m_Bitmap)
        bitmap.DeleteObject();

    // Beyond refusing the run, this narrows the cases: past this point one of the judgement,
    // analysis, countermeasure, stability or slice switches is on. The last else of the template
    // choice can therefore take the slice report for granted.
    if (const CString problem = WordOutProblem(); !problem.IsEmpty()) {
        AfxMessageBox(problem);
        return 0;
    }
    CString name;
    CString title; // of the document properties
    bool totalOnly = false;
    // Harbour is tested before the list switch, so a harbour type with bJudgeList on still gets
    // the statement that no judgement is made, not a summary table.
    if (info.bJudge && CData::IsRefHarbour(type)) {
        name = DetailTemplate(type);
        title = CString(u"液状化の判定計算書");
    } else if (info.bJudge && info.bJudgeList) {
        name = CString(type == 9 ? "LiqEntireArch2019.docx" : type == 3 ? "LiqEntireArch.docx" : "LiqEntire.docx");
        title = CString(u"液状化判定結果総括表");
    } else if (info.bJudge) {
        name = DetailTemplate(type);
        title = CString(u"液状化の判定計算書");
    } else if (info.bKaiseki) {
        name = CString("LiqKaiseki.docx");
        title = CString(u"解析条件");
    } else if (info.bSCP) {
        name = CString("LiqSCP.docx");
        title = CString(u"サンドコンパクションパイル工法の設計計算書");
    } else if (info.bGD) {
        name = CString("LiqGD.docx");
        title = CString(u"グラベルドレーン工法の設計計算書");
    } else if (info.bArw) {
        name = CString("LiqArw.docx");
        title = CString(u"鋼矢板工法の設計計算書");
    } else if (info.bAntei[0] || info.bAntei[1]) {
        name = CString("LiqAntei.docx");
        title = CString(info.bAntei[0] ? u"安定計算書(液状化)" : u"全体安定計算書");
    } else {
        const int* item = info.bSliceItem;
        // True when the total is the single slice item chosen. Items 0 and 1 together give false
        // and Slice.docx; item 0 alone gives SliceTotalOnly.docx, and the same flag later tells
        // PrintSliceTotalPrintWord which layout it is filling.
        totalOnly = item[0] && !item[1] && !item[2] && !item[3] && !item[4];
        name = CString(totalOnly ? "SliceTotalOnly.docx" : "Slice.docx");
        title = CString(u"スライス計算書");
    }
    const CString templatePath = GetPrnFolder() + name;
    if (!QFileInfo(templatePath.ToQString()).isFile()) {
        AfxMessageBox(CString(u"テンプレートファイルが見つかりません\n") + templatePath);
        return 0;
    }

    // Figures of the summary and detail groups, rendered before the server
    // starts: the first chosen level that has something to show.
    if (info.bJudge && point != nullptr) {
        // One slot at most leads to drawing, since both branches break once they have drawn. The
        // slot itself is not handed to DrawGraph; it just settles whether there is something to
        // show.
        for (int slot : FigureSlots(type)) {
            if (quake.bQuake[slot] == 0)
                continue;
            // For the summary an enabled slot is enough, with no look at its FL results.
            if (info.bJudgeList) {
                // The summary templates give each picture the box of the
                // paper's frame beside the table: canvases of that shape
                // fill it. The continuation pages draw theirs with the
                // depths of their rows.
                DrawGraph(ref, CString(u"一覧FL図"), EntireFigureCanvas(200));
                DrawGraph(ref, CString(u"一覧FL図2"), EntireFigureCanvas(225));
                break;
            }
            // A level that is switched on but has no FL to show is passed over. For type 0 with
            // slots 2 and 3 on and no FL in slot 2, the figures are drawn on account of slot 3.
            const CPrmLiquid* liquid = point->pLiquid(slot);
            if (liquid != nullptr && liquid->IsExistCanFL()) {
                for (const char16_t* figure : {u"FL図", u"FL図2", u"FL図3"})
                    DrawGraph(ref, CString(figure), CRect(0, 0, 718, 2220));
                break;
            }
        }
    }

    // The countermeasure figures share the figure bitmaps with the FL
    // figures: only the family that runs draws them.
    const bool countermeasure = !info.bJudge && !info.bKaiseki && !info.bSCP;
    // The flag is also true for the stability and slice reports, so the family's own switch is
    // tested as well. Those two reports draw their figures later, next to the sections that use
    // them.
    if (countermeasure && info.bGD) {
        DrawGraph(ref, CString(u"GDグラフ1"), CRect(0, 0, 498, 348));
        DrawGraph(ref, CString(u"GDグラフ2"), CRect(0, 0, 498, 348));
    }
    // GD wins over the sheet piles when both are on, as in the template choice, hence the test
    // that it is off.
    if (countermeasure && !info.bGD && info.bArw) {
        if (info.bArwStress) {
            DrawGraph(ref, CString(u"変位図"), CRect(0, 0, 710, 1180));
            DrawGraph(ref, CString(u"曲げモーメント図"), CRect(0, 0, 710, 1180));
            DrawGraph(ref, CString(u"荷重分布図"), CRect(0, 0, 1350, 900));
            DrawGraph(ref, CString(u"矢板設計図"), CRect(0, 0, 1350, 900));
            DrawGraph(ref, CString(u"地形モデル図_対策工"), CRect(0, 0, 2600, 1500));
        }
        if (info.bArwFrame) {
            DrawGraph(ref, CString(u"変位図2"), CRect(0, 0, 710, 1180));
            DrawGraph(ref, CString(u"曲げモーメント図2"), CRect(0, 0, 710, 1180));
            DrawGraph(ref, CString(u"荷重分布図_荷重合計"), CRect(0, 0, 1450, 2150));
        }
    }

    // The server is held in a member because the section writers fetch it from there;
    // PrintTitleWord and PrintCoverWord return without writing while it is null. It has to exist
    // before the first of them is called.
    m_pWord = std::make_unique<CWordServer>();
    CWordServer& word = *m_pWord;
    word.Open(templatePath, TRUE);
    word.SetDocumentInfo(title, m_CoreCommon.m_PrmJobsite.m_strJobName, CString("tolvaring"));

    // Brings the point's DE results up to date just before they are written: the flag is cleared
    // first, then CalcDE runs. The summary and detail branches call it; the harbour branch prints
    // no results and does without.
    auto recalcDE = [&] {
        if (point != nullptr && quake.IsDECalc()) {
            point->RemoveCalcFlag(0, 0, 1);
            point->CalcDE(&m_CoreCommon, data);
        }
    };

    // The branches repeat the order of the template choice above. If the two orders differed, a
    // report would insert its blocks into the template of another.
    if (info.bJudge && CData::IsRefHarbour(type)) {
        PrintTitleWord(data);
        word.SetField(CString(u"判定なし"), CData::GetNoJudgementText());
        word.InsertBlock(CString(u"ＬｉｑＨａｒｂｏｒ"));
    } else if (info.bJudge && info.bJudgeList) {
        recalcDE();
        // Every level's page shows the point's figures, and the server uses
        // up a picture on the page that shows it: each level is handed its
        // own copy.
        const std::unique_ptr<QImage> figures[] = {m_Bitmap[0].Detach(), m_Bitmap[1].Detach()};
        const char16_t* const placeholders[] = {u"ＦＬ図", u"ＦＬ図２"};
        // The flag is a member and keeps its value from the run before, so each report that relies
        // on it sets it again before its first section. PrintCoverWord clears it once the cover is
        // in.
        m_bFirstSection = true;
        for (int level : summaryLevels(type)) {
            if (info.bLevel[level] == 0)
                continue;
            // The images were detached from m_Bitmap and belong to this branch until it ends. A
            // figure that was not drawn is null and gets no picture, while the level's page is
            // still written.
            for (int k = 0; k < 2; ++k)
                if (figures[k])
                    word.InsertPicture(CString(placeholders[k]), std::make_unique<QImage>(*figures[k]));
            if (CData::IsRefArch(type))
                PrintEntireArchWord(data, level);
            else
                PrintEntireWord(data, level);
        }
    } else if (info.bJudge) {
        recalcDE();
        PrintTitleWord(data);
        printDetailWord(data);
    } else if (info.bKaiseki) {
        PrintKaisekiWord(data);
    } else if (info.bSCP) {
        PrintSCPWord(data);
    } else if (info.bGD) {
        PrintGDWord(data);
    } else if (info.bArw) {
        // Stress and frame analysis are independent switches. With both on they go into the same
        // document, stress first, and their figures have already been drawn into separate names
        // above.
        if (info.bArwStress)
            PrintArwWord(data);
        if (info.bArwFrame)
            PrintArwFrameAnalysisWord(data);
    } else if (info.bAntei[0]) {
        m_bFirstSection = true;
        // The item switches are independent, and the parts follow in fixed order: cover, ground,
        // calculation, results. Figures are drawn directly before the part that shows them.
        if (info.bAnteiItem[0][0])
            PrintCoverWord(data, 0);
        if (info.bAnteiItem[0][1]) {
            // Methods 0, 1 and 2 each have a figure. Without a case the value becomes -1 and, like
            // other values, draws none; the section drawing and the page itself follow all the
            // same.
            const int du = active != nullptr ? active->m_prmCalc.nDuMethod : -1;
            const char16_t* figure = du == 0 ? u"FL/ru図_1" : du == 1 ? u"FL/ru図_2" : du == 2 ? u"RL図" : nullptr;
            if (figure != nullptr)
                DrawGraph(ref, CString(figure), CRect(0, 0, 950, 540));
            DrawGraph(ref, CString(u"断面図"), CRect(0, 0, 950, 540));
            PrintAntei0TikeiWord(data);
        }
        if (info.bAnteiItem[0][2]) {
            DrawGraph(ref, CString(u"円弧_左"), CRect(0, 0, 950, 600));
            DrawGraph(ref, CString(u"円弧_右"), CRect(0, 0, 950, 600));
            PrintAntei0CalcWord(data);
        }
        if (info.bAnteiItem[0][3]) {
            PrintAnteiEnkoRangeWord(data, 0);
            PrintAnteiResultListWord(data, 0);
        }
    } else if (info.bAntei[1]) {
        m_bFirstSection = true;
        if (info.bAnteiItem[1][0])
            PrintCoverWord(data, 1);
        if (info.bAnteiItem[1][1]) {
            DrawGraph(ref, CString(u"対策工配置図"), CRect(0, 0, 950, 540));
            PrintAnteiAllMeasurePosWord(data);
        }
        if (info.bAnteiItem[1][2])
            PrintAnteiEnkoRangeWord(data, 1);
        // Here the arc range has a switch of its own (item 2), and item 3 writes the results and
        // their list. In the liquefaction report above, item 3 covers both the range and the list.
        if (info.bAnteiItem[1][3]) {
            DrawGraph(ref, CString(u"円弧_左_ATR"), CRect(0, 0, 950, 600));
            DrawGraph(ref, CString(u"円弧_右_ATR"), CRect(0, 0, 950, 600));
            PrintAnteiAllResultWord(data);
            PrintAnteiResultListWord(data, 1);
        }
    } else if (info.bSlice[0] || info.bSlice[1]) {
        m_bFirstSection = true;
        m_bSlicePageBreak = false;
        if (info.bSliceItem[0]) {
            // Without a case, or with m_printSide 0, the left side is drawn; other values give the
            // right. The figure name is joined from stage and side: bSlice[1] with side 1 asks for
            // "スライス図_後右".
            const bool left = active == nullptr || active->m_printSide == 0;
            const CString stage(info.bSlice[0] ? u"スライス図_前" : u"スライス図_後");
            DrawGraph(ref, stage + CString(left ? u"左" : u"右"), CRect(0, 0, 1007, 588));
            PrintSliceTotalPrintWord(data, info.bSlice[0] ? 0 : 1, totalOnly ? 1 : 0);
        }
        // Stage 0 wins when both slice switches are on, as it does for the figure and the total
        // above, so all parts of one document describe the same stage.
        const int sliceResult = info.bSlice[0] ? 0 : 1;
        if (info.bSliceItem[1])
            PrintSliceGridPrintWord(data, sliceResult);
        if (info.bSliceItem[2])
            PrintSliceInfoPrintWord(data, sliceResult);
        if (info.bSliceItem[3])
            PrintSliceLoadPrintWord(data, sliceResult);
        if (info.bSliceItem[4])
            PrintSliceLiquidPrintWord(data, sliceResult);
    }
    // Analysis conditions, countermeasures and the stability and slice
    // sections write their pages through their own reports once they exist.

    word.InsertBlock(CString(u"Ｅｎｄ"));
    // The closing block has to be in before the save. Quit runs whether or not the save worked,
    // and the server object stays in m_pWord, so the error text can still be asked for afterwards.
    const long saved = word.SaveAs(path);
    word.Quit();
    if (saved == 0)
        AfxMessageBox(CString(u"Word出力できませんでした\n") + word.GetLastError());
    return int(saved);
}

// Shared by the harbour and the detail reports. The fields are set first and then the title block
// that shows them is inserted. A harbour report may come here without a selected point, and the
// point's name is then left empty.
void CCore::PrintTitleWord(CData*)
{
    if (!m_pWord)
        return;
    CWordServer& word = *m_pWord;
    const CPrmJobsite& site = m_CoreCommon.m_PrmJobsite;
    const CPrmAnapack* point = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    word.SetField(CString(u"業務名"), site.m_strJobName);
    word.SetField(CString(u"地区名"), site.m_strDistrict);
    word.SetField(CString(u"備考"), site.m_strComment[0]);
    word.SetField(CString(u"地点名"), point != nullptr ? point->Name() : CString());
    word.InsertBlock(CString(u"ＬｉｑＳｏｉｌ＿０"));
    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
}

// Writes more than the cover: after the break it also starts the calculation page with its heading
// and the ru paragraph. A kind of 0 gives the wording for liquefaction, other values that for
// overall stability.
void CCore::PrintCoverWord(CData*, int kind)
{
    if (!m_pWord)
        return;
    CWordServer& word = *m_pWord;
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    word.SetField(CString(u"ケース名"), active != nullptr ? active->GetCaseName() : CString());
    // The project's job and district as on the paper cover, then the case's
    // own names and remark, each after its label.
    const CPrmJobsite& site = m_CoreCommon.m_PrmJobsite;
    word.SetField(CString(u"業務名"), site.m_strJobName);
    word.SetField(CString(u"地区名"), site.m_strDistrict);
    const std::vector<std::pair<CString, CString>> rows = AnteiCoverRows(active);
    static const char16_t* const fields[kAnteiCoverRows] = {u"表紙行１", u"表紙行２", u"表紙行３"};
    for (int i = 0; i < kAnteiCoverRows; ++i) {
        // Rows the case does not supply are set to empty text, so that each of the cover's row
        // fields receives a value.
        if (size_t(i) >= rows.size()) {
            word.SetField(CString(fields[i]), CString());
            continue;
        }
        // The values stand in one column after labels of three characters.
        CString label = rows[size_t(i)].first;
        // Padding with full-width spaces and then adding one more puts the value at the fifth
        // character: a label of two characters is followed by two spaces, one of three by a single
        // space. A longer label is not cut and pushes its value to the right.
        while (label.GetLength() < 3)
            label += CString(u"　");
        word.SetField(CString(fields[i]), label + CString(u"　") + rows[size_t(i)].second);
    }
    word.SetField(CString(u"計算書名"), CString(kind == 0 ? u"液状化" : u"全体安定"));
    word.InsertBlock(CString(u"ＬｉｑＡｎｔｅｉ＿０"));
    m_bFirstSection = false;
    word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
    word.SetField(CString(u"安定計算タイトル"), CString(kind == 0 ? u"安定計算" : u"全体安定"));
    word.SetField(CString(u"安定計算"), CString(kind == 0 ? u"安定計算(液状化)" : u"全体安定"));
    // The ru sentence goes on with the method's paragraph on its page.
    word.InsertBlock(CString(u"ＬｉｑＡｎｔｅｉ＿安定計算＿１"));
    // Method 1 takes the first paragraph; other methods, and a missing case, take the second.
    const bool oldRu = active != nullptr && active->m_prmCalc.nRuMethod == 1;
    word.InsertBlock(CString(oldRu ? u"ＬｉｑＡｎｔｅｉ＿安定計算＿ｒｕ１" : u"ＬｉｑＡｎｔｅｉ＿安定計算＿ｒｕ２"));
    m_bFirstSection = false;
}

// Harbour has its own branch in PrintWord and does not come here. The default serves both building
// standards, and PrintArchWord tells the editions apart by the type itself.
void CCore::printDetailWord(CData* data)
{
    switch (GetType()) {
    case 0:
        PrintRoadWord(data);
        break;
    case 1:
        PrintSewerWord(data);
        break;
    case 2:
        PrintWaterWord(data);
        break;
    case 5:
        PrintRoadH24Word(data);
        break;
    case 6:
        PrintRiverWord(data);
        break;
    case 7:
        PrintSewerH26Word(data);
        break;
    case 8:
        PrintRoadH29Word(data);
        break;
    default:
        PrintArchWord(data);
        break;
    }
}
