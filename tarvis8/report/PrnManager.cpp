/*
 * Runs a report from start to finish: it takes over the settings of the document and view, picks
 * the report for the print kind, lays its pages and keeps a flag for each page's orientation. The
 * view, layout and case are to be set before Print, which lays nothing without a document and a
 * layout. Detach then puts back what the figures changed and lets go of the document. The draw
 * options and view flags held here are shared with the figure drawing, which changes them for
 * single figures.
 */
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "dialogs/calc/CalcArcTansuiDlg.h"
#include "dialogs/print/ArcReversePrintDlg.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "dialogs/result/CalcResults.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "framework/Image.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/word/WordServer.h"
#include "report/CaseMemoLines.h"
#include "report/PrnAllInput.h"
#include "report/kinds/PrnAutoProjectAnchor.h"
#include "report/kinds/PrnAutoHaido.h"
#include "report/kinds/PrnAutoPerDateWater.h"
#include "report/kinds/PrnAutoProjectKirido.h"
#include "report/kinds/PrnAutoProjectMorido.h"
#include "report/kinds/PrnAutoHane.h"
#include "report/kinds/PrnAutoMorido.h"
#include "report/kinds/PrnAutoRoad.h"
#include "report/kinds/PrnAutoTika.h"
#include "report/kinds/PrnTaisakuHane.h"
#include "report/kinds/PrnTaisakuPr.h"
#include "view/ARNwinView.h"

#include <QImage>

#include <memory>

namespace {

// The number of flags SetCase starts with; longer reports grow the list later, so it is no upper
// limit on pages.
constexpr int kPortraitFlags = 1000;
constexpr int kLayoutSlots = 3000;

// Lays one report object's whole report: spacing, start, binding, the
// case-name option and its own entry.
template <class Report, class Entry>
void LayOneReport(CInsAll3& layout, CARNwinDoc& doc, CARNwinView* view, int caseName, Entry entry)
{
    // The report object lives only for this call, so whatever is wanted from it afterwards must be
    // read inside entry. The layout is started before entry runs, and ending it is left to the
    // caller.
    Report report;
    layout.SetSpace(1200, 0);
    layout.SetStart(&doc.GetPrnValues(), report.GetPrnFilePath(CString()));
    report.SetView(view);
    // A negative value leaves the report's own case-name setting untouched; kinds 8 and 9 pass -1
    // for this.
    if (caseName >= 0)
        report.SetPrintCaseName(caseName);
    entry(report);
}

} // namespace

CPrnManager::CPrnManager() { Clear(); }

CPrnManager::~CPrnManager()
{
    // The kept settings go back first, as Clear does not run them. The document they refer to must
    // still exist unless Detach has already been called.
    RestoreFigureSettings();
    Clear();
}

void CPrnManager::Clear()
{
    m_pDoc = nullptr;
    m_pView = nullptr;
    m_pInsAll = nullptr;
    m_pPrintInfo = nullptr;
    m_pWord = nullptr;
    m_Bitmap.reset();
    m_pCase = nullptr;
    m_strPrnFolder = CString();
    m_arrPageFlag.clear();
    m_nWordLine = 0;
    m_DrawOption.Init();
    m_PageInfo.RemoveAllInfo();
    m_nMidasi1 = m_nMidasi2 = m_nMidasi3 = 0;
    // -1 marks these as not set; SetCase fills them from a case.
    m_nCalcMethod = m_nTansuiMethod = m_nIsBunbo = m_nJanbuKind = m_nShinJanbuKind = -1;
    m_pTaisakukou = nullptr;
}

void CPrnManager::SetDocView(CARNwinDoc* doc, CARNwinView* view, int kind)
{
    m_pDoc = doc;
    m_pView = view;
    SetViewSetting(kind);
}

// Takes copies of the view's options, so figures may change them here without changing the view.
// Without a view only the kind is stored.
void CPrnManager::SetViewSetting(int kind)
{
    m_nPrintKind = kind;
    if (!m_pView)
        return;
    m_DrawOption = m_pView->DrawOption();
    m_ViewInf = m_pView->ViewInfo();
    // -1 asks for the view's own print kind. Without a view the kind stays -1, for which Print
    // lays no report.
    if (kind == -1)
        m_nPrintKind = m_pView->GetPrintKind();
    m_bViewFlag1 = m_pView->m_bPeculiarRock != 0;
    m_bViewFlag2 = m_pView->IsReplyPrint() != 0;
    m_pTansuiSlices = nullptr;
}

void CPrnManager::SetInsAll(CInsAll3* insAll, CPrintInfo* info)
{
    m_pInsAll = insAll;
    m_pPrintInfo = info;
}

// Takes the calculation settings from the case and starts every page flag at 1. A null case
// empties the flags but leaves the settings of the case before it.
void CPrnManager::SetCase(arn::CCase* c)
{
    m_pCase = c;
    if (!c) {
        m_arrPageFlag.clear();
        return;
    }
    m_arrPageFlag.assign(kPortraitFlags, 1);
    m_nCalcMethod = c->m_nCalcType;
    m_nTansuiMethod = c->m_nTansuiMethod;
    m_nIsBunbo = c->GetIsBunbo();
    m_nJanbuKind = c->m_nJanbuType;
    m_nShinJanbuKind = c->m_nSlipType;
}

void CPrnManager::Detach()
{
    // Comes first, while the document is still held, because the recorded restores write into its
    // objects.
    RestoreFigureSettings();
    if (m_pDoc)
        m_pDoc->GetPrnValues().RemoveAll();
    if (m_pView)
        m_pView->m_pReportLayout = nullptr;
    m_pDoc = nullptr;
    m_pView = nullptr;
}

// Gives 2 for a landscape page and 1 for everything else, including the 0 of a page added later
// and a page outside the list.
int CPrnManager::GetPageFlag(int page) const
{
    if (page < 0 || page >= int(m_arrPageFlag.size()))
        return 1;
    return m_arrPageFlag[size_t(page)] == 2 ? 2 : 1;
}

void CPrnManager::SaveDrawOption(arn::SHOWINFO* out)
{
    if (out)
        *out = m_DrawOption;
    // The reset happens even when out is null, so a call without a target simply returns the
    // options to their defaults.
    m_DrawOption.Init();
}

void CPrnManager::LoadDrawOption(const arn::SHOWINFO* in)
{
    if (in)
        m_DrawOption = *in;
}

arn::CTaisakukou* CPrnManager::Taisakukou() const { return m_pDoc ? m_pDoc->GetTaisakukou() : nullptr; }

// The group chooses which store of print choices is asked. Groups 1 and 5 need a countermeasure
// and are off without one; an unknown group is off.
bool CPrnManager::IsPrintItem(int group, int i) const
{
    switch (group) {
    case 0:
        // The sign is tested first, as a negative index would turn into a huge one when made
        // unsigned.
        return i >= 0 && GetPrintItem(unsigned(i)) != 0;
    case 1:
        return Taisakukou() && Taisakukou()->GetTansui().IsPrint(i) != 0;
    case 2:
        return CCalcRepeatPrint::IsPrint(i) != 0;
    case 3:
        return CArcReversePrintDlg::IsPrint(i) != 0;
    case 4:
        return CCalcArcTansuiDlg::GetPrintItem(i) != 0;
    case 5:
        return Taisakukou() && Taisakukou()->GetTakuchi().IsPrint(i) != 0;
    default:
        return false;
    }
}

bool CPrnManager::HasPrintItem(int group, int n)
{
    bool on = false;
    // Stops at the first item that is on, since one is enough.
    for (int i = 0; i < n && !on; ++i)
        on = IsPrintItem(group, i);
    if (group != 1 || n != 5 || !on)
        return on;
    // The ponding report follows a section only when some print case was
    // printed before it.
    const arn::CConditionList* cl = GetConditionList();
    arn::CTaisakukou* works = Taisakukou();
    if (!cl || !works)
        return false;
    const arn::CTansuiData& data = works->GetTansui();
    double v1 = 0, v2 = 0, v3 = 0;
    bool down = false;
    // The upward cases are tried first, then the downward ones, and the first that yields 1
    // settles the answer. The work case and work slices are used as scratch here, so their
    // contents do not survive this call.
    for (int k = 0; k < data.GetArrayUpNum(); ++k)
        if (data.GetPrintCaseUp(k, m_CaseWork, v1, down, v2, v3, m_SliceWork, *cl) == 1)
            return true;
    for (int k = 0; k < data.GetArrayDownNum(); ++k)
        if (data.GetPrintCaseDown(k, m_CaseWork, v1, down, v2, v3, m_SliceWork, *cl) == 1)
            return true;
    return false;
}

// Chooses the report for kind 10: 2 for the anchor modes 22 and 24, 1 for a reverse calculation
// without a crack calculation, otherwise 0. Mode 16 is tested first, so it gives 0 even when the
// arc case is a reverse calculation.
int CPrnManager::RepeatArcDriver() const
{
    const arn::CTaisakukou* works = Taisakukou();
    if (works && works->GetMode() == 16)
        return 0;
    if (works && (works->GetMode() == 22 || works->GetMode() == 24))
        return 2;
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    if (arc && arc->m_bReverseCalc && !arc->m_bCrackCalc)
        return 1;
    return 0;
}

void CPrnManager::GrowPageFlags()
{
    const int pages = m_pInsAll ? m_pInsAll->GetPageCount() : 0;
    // Only ever grows the list. The new flags are 0, which GetPageFlag reads as 1.
    if (pages > int(m_arrPageFlag.size()))
        m_arrPageFlag.resize(size_t(pages), 0);
}

void CPrnManager::FlagLandscape(int first, int end)
{
    // Pages are numbered from 1; a range reaching past the flags grows them.
    if (first < 0)
        return;
    // The end is not included: first 3 and end 6 mark pages 3, 4 and 5. An end at or below first
    // marks nothing.
    for (int page = first; page < end; ++page) {
        if (page >= int(m_arrPageFlag.size()))
            m_arrPageFlag.resize(size_t(page) + 1, 0);
        m_arrPageFlag[size_t(page)] = 2;
    }
}

void CPrnManager::Print()
{
    if (!m_pInsAll || !m_pDoc)
        return;
    m_pTaisakukou = Taisakukou();
    // Sized before any report starts, because each report hands these values to the layout in
    // SetStart.
    m_pDoc->GetPrnValues().SetSize(kLayoutSlots);
    if (m_pView)
        m_pView->m_pReportLayout = m_pInsAll;
    m_pInsAll->SetSpace(1200, 900);
    CInsAll3& layout = *m_pInsAll;
    CARNwinDoc& doc = *m_pDoc;
    const int caseName = arn::CCase::GetPrintCaseName();
    // The tag carries the report class as a type, so one lambda can serve all the plain reports
    // without an object being built by the caller.
    auto lay = [&](auto tag, int name) {
        using Report = typename decltype(tag)::type;
        LayOneReport<Report>(layout, doc, m_pView, name, [this](Report& r) {
            r.SetCase(m_pCase);
            r.Print();
        });
    };
    auto layKind = [&](auto tag) { lay(tag, caseName); };
    // Cases that break share the SetEnd and GrowPageFlags after the switch. Cases that return skip
    // both, so a new report laid through lay() must break.
    switch (m_nPrintKind) {
    case 0:
        PrintStable();
        return;
    case 7:
        PrintAutoTansui();
        return;
    case 10:
        if (RepeatArcDriver() == 2)
            PrintArcAnchor();
        else if (RepeatArcDriver() == 1)
            PrintRepeatArcCFai();
        else
            PrintRepeatArc();
        return;
    case 11:
        PrintRepeatArcTansui();
        return;
    case 17:
        PrintNewmark();
        return;
    case 1:
        layKind(std::type_identity<CPrnAutoHaido>());
        break;
    case 2:
        layKind(std::type_identity<CPrnAutoMorido>());
        break;
    case 3:
        layKind(std::type_identity<CPrnAutoRoad>());
        break;
    case 4:
        layKind(std::type_identity<CPrnAutoTika>());
        break;
    case 5:
        layKind(std::type_identity<CPrnAutoHane>());
        break;
    case 8:
        lay(std::type_identity<CPrnTaisakuPr>(), -1);
        break;
    case 9:
        lay(std::type_identity<CPrnTaisakuHane>(), -1);
        break;
    case 12:
        layKind(std::type_identity<CPrnAutoProjectKirido>());
        break;
    case 13:
        layKind(std::type_identity<CPrnAutoProjectMorido>());
        break;
    case 16:
        layKind(std::type_identity<CPrnAutoPerDateWater>());
        break;
    case 14:
    case 15: {
        // Built here and not through LayOneReport, because its wide page ranges are read after the
        // layout has ended.
        CPrnAutoProjectAnchor report;
        layout.SetSpace(1200, 0);
        layout.SetStart(&doc.GetPrnValues(), report.GetPrnFilePath(CString()));
        report.SetView(m_pView);
        report.SetPrintCaseName(caseName);
        report.SetCase(m_pCase);
        report.Print();
        layout.SetEnd();
        GrowPageFlags();
        // -1 means there is no wide range. The last page is included in the report's range but not
        // in FlagLandscape's, hence the 1 added: pages 4 to 6 are passed as 4 and 7.
        if (report.m_nWidePage1First != -1)
            FlagLandscape(report.m_nWidePage1First, report.m_nWidePage1Last + 1);
        if (report.m_nWidePage2First != -1)
            FlagLandscape(report.m_nWidePage2First, report.m_nWidePage2Last + 1);
        return;
    }
    case 18:
        PrintSauseOp();
        break;
    case 19:
        PrintTakuchi();
        break;
    case 100:
    case 101:
        LayOneReport<CPrnAllInput>(layout, doc, m_pView, 0, [this](CPrnAllInput& r) {
            r.SetCase(m_pCase);
            if (m_nPrintKind == 100)
                r.PrintAllInput();
            else
                r.PrintWakuKaju();
        });
        break;
    default:
        // Kind 6 and kinds without a report: no page.
        break;
    }
    layout.SetEnd();
    GrowPageFlags();
}

// Finds the form folder by looking for one known form file in it. For "/opt/app/" the trailing
// slash is cut, then "/opt/app/PrnFiles/" is tried and after it the neighbour "/opt/gfm/". If
// neither holds the file the result is empty, which callers must expect.
CString CPrnManager::FindPrnFolderFrom(const QString& programFolder)
{
    QString folder = programFolder;
    // The length test keeps a lone "/" from being cut down to nothing.
    while (folder.endsWith(u'/') && folder.size() > 1)
        folder.chop(1);
    const CString prn(folder + QStringLiteral("/PrnFiles/"));
    if (arn::IsFileRead(prn + CString(u"CaseMemoT.gfm")))
        return prn;
    const qsizetype cut = folder.lastIndexOf(u'/');
    if (cut >= 0) {
        const CString gfm(folder.left(cut) + QStringLiteral("/gfm/"));
        if (arn::IsFileRead(gfm + CString(u"CaseMemoT.gfm")))
            return gfm;
    }
    return CString();
}

CString CPrnManager::FindPrnFolder() { return FindPrnFolderFrom(arn::GetAppPathFolder().ToQString()); }
