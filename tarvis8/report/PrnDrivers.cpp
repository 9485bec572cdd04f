// The report-kind drivers of the report manager: the standard report, the
// repeated arcs (plain, with the C-φ back-calculation, with ponding), the
// ponding print cases, Newmark, seepage flow and residential land, each
// assembled from the sections of its print-item set in a fixed order.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "dialogs/result/CalcResults.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/printlayout/InsAll3.h"
#include "report/PrnStable.h"
#include "report/kinds/PrnNewmark.h"
#include "report/kinds/PrnAutoTansui.h"
#include "report/kinds/PrnRepeatArc.h"
#include "report/kinds/PrnSauseOp.h"
#include "report/stable/TakuchiCaseScope.h"
#include "view/ARNwinView.h"

// Puts a section's case name at the top of its page. When the section starts the document, the
// page begun by SetStart is already there, so only the name is printed; asking for a new page then
// would put the section on a second page.
void CPrnManager::OpenSection(CPrnARN& report, bool newPage, bool landscape)
{
    if (newPage)
        report.NewPage(landscape, 0);
    else
        report.PrintCaseName(landscape, 0);
}

// Runs a report from SetStart to SetEnd over a list of sections, in list order. wideItem is the
// item number of the landscape section, needed ahead of the loop because the first page's spacing
// is set before any section runs. The report must have its view, case and case-name setting by
// now, since opening a section already prints from them.
void CPrnManager::RunItems(int group, int wideItem, CPrnStable& report, const std::vector<ItemSection>& items)
{
    CInsAll3& layout = *m_pInsAll;
    // The first page takes the spacing of whatever lands on it. With the landscape item on and
    // nothing on before it, that page is the landscape one and gets 600; in the other cases a
    // portrait section comes first and gets 1200.
    if (IsPrintItem(group, wideItem))
        layout.SetSpace(HasPrintItem(group, wideItem) ? 1200 : 600, 0);
    else
        layout.SetSpace(1200, 0);
    layout.SetStart(&m_pDoc->GetPrnValues(), report.GetPrnFilePath(CString()));
    // Both stay -1 when no landscape section prints, for example when its item is off.
    int wideFirst = -1, wideEnd = -1;
    for (const ItemSection& section : items) {
        if (!IsPrintItem(group, section.item))
            continue;
        // The hook runs before the printable test and before the page opens, so a setting it
        // changes, such as the case name, already holds for the heading of this section. It also
        // takes effect when the section is then skipped.
        if (section.before)
            section.before();
        if (section.printable && !section.printable())
            continue;
        if (section.landscape)
            layout.SetSpace(600, 0);
        // A section opens a page whenever an earlier item is on, even one
        // that printed nothing.
        const bool newPage = HasPrintItem(group, section.item);
        // Such a section gets the page decision handed to it and opens the page with its own
        // report object; opening one here as well would print the heading twice.
        if (section.opensItself) {
            section.print(newPage);
            continue;
        }
        OpenSection(report, newPage, section.landscape);
        // Read only after OpenSection, when the counter has moved on to the landscape page itself.
        // The second reading, after printing, covers a table that runs over several pages: opened
        // on page 7 and ended on page 9, the range is 7 to 9.
        if (section.landscape)
            wideFirst = layout.m_nPage;
        section.print(newPage);
        if (section.landscape)
            wideEnd = layout.m_nPage;
    }
    layout.SetEnd();
    GrowPageFlags();
    FlagLandscape(wideFirst, wideEnd);
}

// Wraps one CPrnStable method as a section. The lambda keeps a reference to the report, so the
// report must outlive the list; the callers declare both as locals and run the list before
// returning. The page argument is ignored because RunItems has already opened the page.
CPrnManager::ItemSection CPrnManager::StableSection(
    int item, CPrnStable& report, void (CPrnStable::*entry)(), bool landscape)
{
    ItemSection section;
    section.item = item;
    section.landscape = landscape;
    section.print = [&report, entry](bool) { (report.*entry)(); };
    return section;
}

// Builds the section that lists the repeated arcs. It prints through a CPrnRepeatArc of its own
// rather than the caller's CPrnStable, and therefore opens its page itself, so that the heading
// comes from the report that fills the page.
CPrnManager::ItemSection CPrnManager::RepeatArcListSection(int item, bool ponded)
{
    ItemSection section;
    section.item = item;
    section.opensItself = true;
    // The report is created when the section runs, not when the list is built, so it takes the
    // view and case the manager holds at that moment. Everything is set before OpenSection, which
    // prints the case name.
    section.print = [this, ponded](bool newPage) {
        CPrnRepeatArc report;
        report.SetView(m_pView);
        report.SetCase(m_pCase);
        if (ponded && m_pDoc)
            report.SetTansuiArc(m_pDoc->GetTansuiArc());
        report.SetPrintCaseName(arn::CCase::GetPrintCaseName());
        OpenSection(report, newPage, false);
        report.Print();
    };
    return section;
}

void CPrnManager::PrintStable()
{
    CPrnStable report;
    report.SetView(m_pView);
    const arn::CConditionList* cl = GetConditionList();
    // The list index equals the item number here, which the adjustments by index below rely on.
    // Inserting or moving an entry means changing those indexes and the landscape item passed to
    // RunItems.
    std::vector<ItemSection> items = {
        StableSection(0, report, &CPrnStable::PrintKaniReport),
        StableSection(1, report, &CPrnStable::PrintCalcJouken),
        StableSection(2, report, &CPrnStable::PrintCFaiReverse),
        StableSection(3, report, &CPrnStable::PrintFsPr),
        StableSection(4, report, &CPrnStable::PrintRu),
        StableSection(5, report, &CPrnStable::PrintResultList),
        StableSection(6, report, &CPrnStable::PrintInputInfo),
        StableSection(7, report, &CPrnStable::PrintInputLoad),
        StableSection(8, report, &CPrnStable::PrintSliceInfo, true),
        StableSection(9, report, &CPrnStable::PrintSliceDetail),
        StableSection(10, report, &CPrnStable::PrintSliceZahyo),
    };
    // The back-calculation section is left out unless the case refers to a C-φ entry; an ID of -1
    // means it has none.
    items[2].printable = [this, cl] { return m_pCase && cl && m_pCase->GetCFID() != -1; };
    // The comparison list compares the saved results of many cases and
    // names none; a list of the report's own case alone names it as every
    // other page does. The sections after it report the case again and name
    // it on each of their pages as the sections before the list do.
    const int caseName = arn::CCase::GetPrintCaseName();
    items[5].before = [this, &report, caseName] {
        const arn::CCase* only = GetCalcResultSize() == 1 ? GetCalcResult(0) : nullptr;
        // Cases are matched by name, not by address. With two results, or one of another name, the
        // setting becomes 0 for this section.
        const bool own = only && m_pCase && only->GetCaseName() == m_pCase->GetCaseName();
        report.SetPrintCaseName(own ? caseName : 0);
    };
    // Each later section restores the setting itself, since any of them can be switched off: with
    // item 6 off, item 7 still undoes what item 5 changed.
    for (size_t i = 6; i < items.size(); ++i)
        items[i].before = [&report, caseName] { report.SetPrintCaseName(caseName); };
    report.SetCase(m_pCase);
    report.SetTansuiFlag(0);
    report.SetPrintCaseName(caseName);
    RunItems(0, 8, report, items);
}

// The repeated-arc report of print-item group 2 (3 with the C-φ items).
void CPrnManager::PrintRepeatArcItems(int group, int stableFlag, bool ponded)
{
    CPrnStable report;
    report.SetView(m_pView);
    report.SetCase(m_pCase);
    report.SetTansuiFlag(stableFlag);
    report.SetPrintCaseName(arn::CCase::GetPrintCaseName());
    std::vector<ItemSection> items = {
        StableSection(0, report, &CPrnStable::PrintKaniReport),
        StableSection(1, report, &CPrnStable::PrintCalcJouken),
        StableSection(2, report, &CPrnStable::PrintFsPr),
        StableSection(3, report, &CPrnStable::PrintRu),
        RepeatArcListSection(4, ponded),
        StableSection(5, report, &CPrnStable::PrintInputInfo),
        StableSection(6, report, &CPrnStable::PrintInputLoad),
        StableSection(7, report, &CPrnStable::PrintSliceInfo, true),
        StableSection(8, report, &CPrnStable::PrintSliceDetail),
        StableSection(9, report, &CPrnStable::PrintSliceZahyo),
    };
    // Only the print functions of items 2 and 3 are exchanged, so their item numbers, order and
    // page handling stay the same. Item 2 reports the circle of the smallest safety factor, item 3
    // the circle the case carries.
    if (group == 3) {
        items[2].print = [this, &report](bool) {
            const arn::CArcCase* arc = m_pView ? m_pView->GetArcCase() : nullptr;
            const arn::CRepMesh* mesh = arc ? arc->GetResultMesh() : nullptr;
            // The case is lent the minimum circle just for this section. Without putting the
            // selected circle back, item 3 and the slice tables after it would report the minimum
            // circle instead. If there is no result mesh or the circle cannot be given, the page
            // keeps only its heading.
            if (mesh && GiveRepSlideFace(m_pCase, mesh->GetAt(arc->GetMinFsMeshPoint()))) {
                report.PrintEnkoCFai(1);
                // The case shows the selected circle again.
                GiveRepSlideFace(m_pCase, arc->GetSelMeshPoint());
            }
        };
        items[3].print = [&report](bool) { report.PrintEnkoCFai(0); };
    }
    RunItems(group, 7, report, items);
}

void CPrnManager::PrintRepeatArc() { PrintRepeatArcItems(2, 2, false); }

void CPrnManager::PrintRepeatArcCFai() { PrintRepeatArcItems(3, 2, false); }

// Item 5 of group 4 replaces the whole report with the ponding one. When it is off, or the
// document has no ponding arc, the sections follow the items of group 2 instead.
void CPrnManager::PrintRepeatArcTansui()
{
    arn::CTansuiArc* tansui = m_pDoc ? m_pDoc->GetTansuiArc() : nullptr;
    if (!IsPrintItem(4, 5) || !tansui) {
        PrintRepeatArcItems(2, 1, true);
        return;
    }
    CPrnAutoTansuiEnko report;
    m_pInsAll->SetSpace(1200, 0);
    m_pInsAll->SetStart(&m_pDoc->GetPrnValues(), report.GetPrnFilePath(CString()));
    report.SetView(m_pView);
    arn::CCase* pondedCase = &tansui->GetTansuiData().m_case;
    report.SetCase(pondedCase);
    report.SetPrintCaseName(arn::CCase::GetPrintCaseName());
    OpenSection(report, HasPrintItem(4, 5), false);
    report.SetTansuiArc(tansui);
    // The figures draw the manager's m_pCase, not the report's case, so both must name the ponding
    // case before printing starts.
    m_pCase = pondedCase;
    report.Print();
    m_pInsAll->SetEnd();
}

// Prints the chosen sections once for each ponding case marked for printing, rising cases first,
// then falling ones, and the ponding summary of item 5 once at the end. It has its own loop
// instead of RunItems because the item set repeats per case and pages are recorded with their
// water levels.
void CPrnManager::PrintAutoTansui()
{
    arn::CTaisakukou* works = Taisakukou();
    const arn::CConditionList* cl = GetConditionList();
    arn::CCase* bound = m_pCase;
    CPrnARN base;
    const bool wide = IsPrintItem(1, 8);
    m_pInsAll->SetSpace(wide && HasPrintItem(1, 8) ? 1200 : (wide ? 600 : 1200), 0);
    m_pInsAll->SetStart(&m_pDoc->GetPrnValues(), base.GetPrnFilePath(CString()));
    // The records tie a page number to its water levels, and the figures look them up by page.
    // Those of an earlier run would give wrong levels to pages of the same number.
    m_PageInfo.RemoveAllInfo();
    if (!works || !cl) {
        m_pInsAll->SetEnd();
        GrowPageFlags();
        return;
    }
    arn::CTansuiData& data = works->GetTansui();
    bool printedCase = false;
    const int up = data.GetArrayUpNum(), down = data.GetArrayDownNum();
    for (int n = 0; n < up + down; ++n) {
        // Reset for each case, so that a value the lookup leaves unset stays blank instead of
        // carrying over from the case before.
        double value1 = -9e32, value2 = -9e32, value3 = -9e32;
        bool falling = false;
        // One loop covers both arrays. With 3 rising and 2 falling cases, n = 2 is the last rising
        // case and n = 3 is falling case 0.
        const int k = n < up ? n : n - up;
        const int printed = n < up
            ? data.GetPrintCaseUp(k, m_CaseWork, value1, falling, value2, value3, m_SliceWork, *cl)
            : data.GetPrintCaseDown(k, m_CaseWork, value1, falling, value2, value3, m_SliceWork, *cl);
        if (printed != 1)
            continue;
        CPrnStable report;
        report.SetView(m_pView);
        report.SetCase(&m_CaseWork);
        report.SetTansuiPage(falling, value1, value2, value3, &m_SliceWork);
        report.SetTansuiFlag(1);
        report.SetPrintCaseName(arn::CCase::GetPrintCaseName());
        report.m_pTansuiData = &data;
        m_pTansuiSlices = &m_SliceWork;
        // The work case and work slices are refilled on each turn, so the manager's pointers and
        // the report are valid for this case only and its pages must be finished before the next
        // lookup.
        m_pCase = &m_CaseWork;
        const double level1 = value1, level2 = value2;
        const int downFlag = n < up ? 0 : 1;
        int wideFirst = -1, wideEnd = -1;
        // Item 5 is missing on purpose: it covers all cases and follows the loop.
        for (int item : {1, 2, 3, 4, 6, 7, 8, 9, 10}) {
            // The calculation conditions print only when their setting is
            // exactly 1.
            if (!IsPrintItem(1, item) || (item == 2 && data.IsPrint(2) != 1))
                continue;
            const bool landscape = item == 8;
            if (landscape)
                m_pInsAll->SetSpace(600, 0);
            // HasPrintItem looks only at the items within one case, so the first item of the
            // second case would count as the start of the document; printedCase makes it open a
            // new page.
            OpenSection(report, HasPrintItem(1, item) || printedCase, landscape);
            // The layout's counter is the page being filled: the summary
            // and the effective-resistance page are the page just opened.
            if (item == 1)
                m_PageInfo.AddInfo(level1, level2, downFlag, 0, m_pInsAll->m_nPage);
            if (item == 4)
                m_PageInfo.AddInfo(level1, level2, downFlag, 1, m_pInsAll->m_nPage);
            if (landscape)
                wideFirst = m_pInsAll->m_nPage;
            switch (item) {
            case 1:
                report.PrintKaniReport();
                break;
            case 2:
                report.PrintCalcJouken();
                break;
            case 3:
                report.PrintFsPr();
                break;
            case 4:
                report.PrintRu();
                break;
            case 6:
                report.PrintInputInfo();
                break;
            case 7:
                report.PrintInputLoad();
                break;
            case 8:
                report.PrintSliceInfo();
                break;
            case 9:
                report.PrintSliceDetail();
                break;
            default:
                report.PrintSliceZahyo();
                break;
            }
            if (landscape) {
                wideEnd = m_pInsAll->m_nPage;
                m_PageInfo.AddInfo(level1, level2, downFlag, 0, wideEnd - 1);
            }
        }
        // The landscape range is flagged per case, since each case has its own slice table and the
        // two page numbers start again at -1. The flags are first grown to take in the pages laid
        // so far.
        if (wideFirst != -1) {
            GrowPageFlags();
            FlagLandscape(wideFirst, wideEnd);
        }
        printedCase = true;
    }
    if (IsPrintItem(1, 5)) {
        m_pCase = &data.m_case;
        CPrnAutoTansui report;
        report.SetView(m_pView);
        report.SetCase(m_pCase);
        OpenSection(report, HasPrintItem(1, 5), false);
        report.Print();
    }
    // The loop and the summary pointed the manager at the work case and the ponding case; the
    // caller's case is bound again.
    m_pCase = bound;
    m_pInsAll->SetEnd();
    GrowPageFlags();
}

void CPrnManager::PrintNewmark()
{
    arn::CTaisakukou* works = Taisakukou();
    arn::CNewmarkCommon* record = works ? works->GetReportNewmark() : nullptr;
    // A missing record and one with its printing switched off are treated alike.
    if (!record || !record->m_print.IsPrint()) {
        // Nothing is laid; the layout still ends.
        CPrnARN base;
        m_pInsAll->SetSpace(1200, 0);
        m_pInsAll->SetStart(&m_pDoc->GetPrnValues(), base.GetPrnFilePath(CString()));
        m_pInsAll->SetEnd();
        GrowPageFlags();
        return;
    }
    CPrnNewmark report;
    report.m_pNewmark = record;
    report.m_PrintSet = record->m_print;
    m_pInsAll->SetSpace(1200, 0);
    m_pInsAll->SetStart(&m_pDoc->GetPrnValues(), report.GetPrnFilePath(CString()));
    report.SetView(m_pView);
    report.SetCase(&record->m_case);
    m_pCase = &record->m_case;
    // The nested report prints the slice tables and does not inherit settings from the outer one,
    // so it is given the same view and case separately.
    report.m_Stable.SetView(m_pView);
    report.m_Stable.SetCase(m_pCase);
    report.m_Stable.SetTansuiFlag(2);
    // The slice tables of the report list the arc after its displacement,
    // which is cut on the site's condition list: a record read from a file
    // is bound to it here.
    report.m_Stable.m_pNewmark = record;
    // Only the condition list is new; the other arguments hand the record its own values back,
    // because SetData takes them all together. This must come before Print, and a record that
    // already has a list keeps it.
    if (!record->GetConditionList())
        record->SetData(record->GetView(), GetConditionList(), record->GetDataCase(), record->GetRepeatList(),
            record->GetArcCase());
    report.Print();
    m_pInsAll->SetEnd();
    GrowPageFlags();
    // The Newmark report keeps track of its landscape pages itself; -1 means it laid none.
    if (report.m_nWidePage1First != -1)
        FlagLandscape(report.m_nWidePage1First, report.m_nWidePage1Last);
}

void CPrnManager::PrintSauseOp()
{
    arn::CTaisakukou* works = Taisakukou();
    CPrnSauseOp report;
    m_pInsAll->SetSpace(1200, 0);
    m_pInsAll->SetStart(&m_pDoc->GetPrnValues(), report.GetPrnFilePath(CString()));
    report.SetView(m_pView);
    if (works) {
        arn::CSauseDriver& sause = works->GetSause();
        report.SetCase(sause.GetCase());
        bool printed = false;
        // Whether a page is opened depends on what has really printed, not on which items are on.
        // If the result section is on but held back by IsTeijouKeisan, the next section still
        // starts on the first page and no empty page is left.
        auto section = [&](bool on, void (CPrnSauseOp::*entry)()) {
            if (!on)
                return;
            OpenSection(report, printed, false);
            (report.*entry)();
            printed = true;
        };
        section(sause.m_print[0] && !sause.IsTeijouKeisan(), &CPrnSauseOp::PrintResult);
        section(sause.m_print[1] != 0, &CPrnSauseOp::PrintJouken);
        section(sause.m_print[2] != 0, &CPrnSauseOp::PrintItiran);
        section(sause.m_print[3] != 0, &CPrnSauseOp::PrintHuhowa);
    }
    m_pInsAll->SetEnd();
    GrowPageFlags();
}

void CPrnManager::PrintTakuchi()
{
    arn::CTaisakukou* works = Taisakukou();
    const arn::CTakuchiData* land = works ? &works->GetTakuchi() : nullptr;
    // Every page of the report states the method and Kh of the result.
    const CTakuchiCaseScope computed(m_pCase, land);
    CPrnStable report;
    report.SetView(m_pView);
    report.SetCase(m_pCase);
    report.m_pTakuchiData = works ? &works->GetTakuchi() : nullptr;
    // Item 10 of this group is no section but the switch for printing the case name.
    report.SetPrintCaseName(IsPrintItem(5, 10) ? 1 : 0);
    // Items are numbered from 1 here, so the index is one less than the item number: the landscape
    // slice table is item 7 at index 6. RunItems is given the item number.
    std::vector<ItemSection> items = {
        StableSection(1, report, &CPrnStable::PrintKaniReport),
        StableSection(2, report, &CPrnStable::PrintCalcJouken),
        StableSection(3, report, &CPrnStable::PrintTakuchiResult),
        StableSection(4, report, &CPrnStable::PrintTakuchiKekka),
        StableSection(5, report, &CPrnStable::PrintInputInfo),
        StableSection(6, report, &CPrnStable::PrintInputLoad),
        StableSection(7, report, &CPrnStable::PrintSliceInfo, true),
        StableSection(8, report, &CPrnStable::PrintSliceDetail),
        StableSection(9, report, &CPrnStable::PrintSliceZahyo),
    };
    RunItems(5, 7, report, items);
}
