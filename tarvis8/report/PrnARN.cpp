/*
 * Lays the blocks that the slope reports share and turns numbers into the text their form fields
 * show. Texts reach a form through the document's value slots: a method fills the slots, then
 * places a numbered block on the bound view's layout, so SetView has to come before any printing.
 * The slots, the heading counters and the line count are shared by the methods, and the
 * page-opening lines put back the slot they borrow. NewPage breaks the page and reopens it with
 * the case name and the title of a running table.
 */
#include "report/PrnARN.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/vhenkan/VHenkan.h"
#include "view/ARNwinView.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kViewSlots = 256;
constexpr double kPrnPi = 3.1415926536;
constexpr double kPrnBlank = 9e32;
constexpr int kPrnBlankInt = int(0x80000000u);

// Tests for the blank marker bit by bit, in either sign, so that a value merely close to 9e32
// still counts as a number.
bool IsPrnBlank(double x)
{
    const double neg = -kPrnBlank;
    return std::memcmp(&x, &kPrnBlank, sizeof x) == 0 || std::memcmp(&x, &neg, sizeof x) == 0;
}

} // namespace

CPrnARN::CPrnARN()
{
    QString folder = arn::GetAppPathFolder().ToQString();
    // A trailing slash is dropped so that the joined path holds a single one before PrnFiles.
    if (folder.endsWith(u'/'))
        folder.chop(1);
    m_strPrnFolder = CString(folder + QStringLiteral("/PrnFiles"));
}

CPrnARN::~CPrnARN() = default;

int CPrnARN::SetView(CARNwinView* view)
{
    // A null view also clears the document and countermeasure pointers; SetValue and PlaceBlock
    // then do nothing.
    m_pView = view;
    m_pDoc = view ? view->GetCaseDoc() : nullptr;
    m_pTaisakukou = m_pDoc ? m_pDoc->GetTaisakukou() : nullptr;
    if (!m_pDoc)
        return 0;
    CStringArray& values = m_pDoc->GetPrnValues();
    values.SetSize(kViewSlots);
    for (int i = 0; i < kViewSlots; ++i)
        values.SetAt(i, CString());
    return values.GetSize();
}

void CPrnARN::SetUnit()
{
    m_bSIUnit = arn::CUnitFilter::IsEnableSIUnit();
    arn::CUnitFilter::EnableSIUnit(m_bSIUnit);
    m_strUnit = CString(m_bSIUnit ? u"kN" : u"tf");
}

void CPrnARN::SetValue(int slot, const CString& text)
{
    if (!m_pDoc || slot < 0)
        return;
    m_pDoc->GetPrnValues().SetAtGrow(slot, text);
}

void CPrnARN::SetValuePair(int i, int j, const CString& a, const CString& b)
{
    SetValue(i, a);
    SetValue(j, b);
}

int CPrnARN::GetValidDigit(int code) const { return arn::CUnitFilter::ValidDigit(code) + 1; }

void CPrnARN::ResetMidasiNo()
{
    m_nMidasi1 = m_nMidasi2 = m_nMidasi3 = 1;
    m_dLineCount = 0;
}

// A higher heading restarts the levels below it at 1.
void CPrnARN::NextMidasi1()
{
    ++m_nMidasi1;
    m_nMidasi2 = m_nMidasi3 = 1;
}

void CPrnARN::NextMidasi2()
{
    ++m_nMidasi2;
    m_nMidasi3 = 1;
}

void CPrnARN::NextMidasi3() { ++m_nMidasi3; }

CInsAll3* CPrnARN::Layout() const { return m_pView ? m_pView->m_pReportLayout : nullptr; }

void CPrnARN::PlaceBlock(const CString& form, const CString& block) const
{
    if (CInsAll3* layout = Layout())
        layout->SetPage(form, 1, block);
}

void CPrnARN::PlaceClosingNote(const CString& form, const CString& block)
{
    CInsAll3* layout = Layout();
    const CString spacing(u"Gyokan.gfm");
    // The spacing block and the note are measured together, because both must fit for the note to
    // stay on this page. After a page break the spacing is left out.
    if (!layout || IsPageFull(layout->GetBlockHeight(spacing, CString(u"2")) + layout->GetBlockHeight(form, block)))
        NewPage(false, 0);
    else
        PrintGyokan(2);
    PlaceBlock(form, block);
}

void CPrnARN::PlaceFitting(const CString& form, const CString& block)
{
    if (CInsAll3* layout = Layout(); layout && IsPageFull(layout->GetBlockHeight(form, block)))
        NewPage(false, 0);
    PlaceBlock(form, block);
}

// The number is formatted before the counter moves on: with counters 1 and 2 a level 1 heading
// prints " 1.2" and leaves 3 for the next one. A level outside 0 to 2 gets an empty number and
// moves no heading counter, yet its block is still asked for. Slots 0 and 1 are overwritten.
void CPrnARN::PrintMidasi(int level)
{
    CString number;
    if (level == 0)
        number.Format(u"%2d.", m_nMidasi1);
    else if (level == 1)
        number.Format(u"%2d.%d", m_nMidasi1, m_nMidasi2);
    else if (level == 2)
        number.Format(u"(%d)", m_nMidasi3);
    SetValue(0, number);
    SetValue(1, m_strTitle);
    CString name;
    name.Format(u"%d", level);
    PlaceBlock(CString(u"Midasi.gfm"), name);
    m_dLineCount += 1;
    PrintGyokan(2);
    if (level == 0)
        NextMidasi1();
    else if (level == 1)
        NextMidasi2();
    else if (level == 2)
        NextMidasi3();
}

void CPrnARN::PrintMidasi10()
{
    PlaceBlock(CString(u"Midasi.gfm"), CString(u"10"));
    PrintGyokan(3);
}

void CPrnARN::PrintMidasi11()
{
    PlaceBlock(CString(u"Midasi.gfm"), CString(u"11"));
    PrintGyokan(3);
}

void CPrnARN::PrintGyokan(int n)
{
    CString name;
    name.Format(u"%d", n);
    PlaceBlock(CString(u"Gyokan.gfm"), name);
    // Counts as one line, whichever spacing block n names.
    m_dLineCount += 1;
}

void CPrnARN::PrintCaseMemo(bool landscape)
{
    SetValue(1, m_strTitle);
    PlaceBlock(CString(landscape ? u"CaseMemoY.gfm" : u"CaseMemoT.gfm"), CString(u"1"));
    PrintGyokan(0);
    // Each titled section numbers its headings from 1 again; the reset also clears the line that
    // PrintGyokan has just counted.
    ResetMidasiNo();
}

void CPrnARN::PrintCaseName(bool landscape, int variant)
{
    // A page break can fall while the slots of a row are already filled, so slot 0 is borrowed for
    // the case name and put back afterwards. The name is empty unless m_nPrintCaseName is 1 and a
    // case is set.
    const CString kept = m_pDoc && m_pDoc->GetPrnValues().GetSize() > 0 ? m_pDoc->GetPrnValues().GetAt(0) : CString();
    SetValue(0, m_nPrintCaseName == 1 && m_pCase ? m_pCase->GetCaseName() : CString());
    if (landscape)
        PlaceBlock(CString(u"CaseMemoY.gfm"), CString(variant == 1 ? u"2" : u"0"));
    else
        PlaceBlock(CString(u"CaseMemoT.gfm"), CString(u"0"));
    SetValue(0, kept);
    m_dLineCount = 0;
}

void CPrnARN::NewPage(bool landscape, int variant)
{
    if (CInsAll3* layout = Layout()) {
        layout->SetSpace(landscape ? 600 : 1200, 0);
        layout->SetReturn();
    }
    // This comes before the table title because it zeroes the line count: a page that continues a
    // table starts at 1 line, any other at 0.
    PrintCaseName(landscape, variant);
    if (!m_strTableTitle.IsEmpty())
        PrintTableTitle(landscape);
}

void CPrnARN::PrintTableTitle(bool landscape)
{
    // The row being laid may already hold its slot 1.
    const CString kept = m_pDoc && m_pDoc->GetPrnValues().GetSize() > 1 ? m_pDoc->GetPrnValues().GetAt(1) : CString();
    SetValue(1, m_strTableTitle);
    PlaceBlock(CString(landscape ? u"CaseMemoY.gfm" : u"CaseMemoT.gfm"), CString(u"6"));
    SetValue(1, kept);
    m_dLineCount += 1;
}

// Keeps the title that was in force, so that nested scopes hand the outer one back when they end.
// It holds a reference, so the report must outlive it.
CPrnARN::TableTitle::TableTitle(CPrnARN& report, const CString& title)
    : m_report(report)
    , m_kept(report.m_strTableTitle)
{
    report.m_strTableTitle = title;
}

CPrnARN::TableTitle::~TableTitle() { m_report.m_strTableTitle = m_kept; }

CString CPrnARN::CaseLineText(const arn::CCase* c)
{
    const arn::CConditionList* cl = GetConditionList();
    if (cl && !cl->m_caseText.IsEmpty())
        return cl->m_caseText;
    return c ? c->GetCaseName() : CString();
}

void CPrnARN::SetSiteValues()
{
    const arn::CConditionList* cl = GetConditionList();
    SetValue(0, cl ? cl->m_siteName : CString());
    SetValue(1, CaseLineText(m_pCase));
    SetValue(2, cl ? cl->m_remarks : CString());
}

void CPrnARN::PrintGenba(const CString& formulaName)
{
    SetSiteValues();
    SetValue(3, formulaName);
    PlaceBlock(CString(u"KaniReport.gfm"), CString(u"0"));
    // The case is named by the page's first line and by the header's case
    // line: no second case-name line under the title.
    m_dLineCount = 0;
    PlaceBlock(CString(u"Genba.gfm"), CString(u"0"));
    PrintGyokan(2);
}

void CPrnARN::PrintAutoCase()
{
    if (!m_pCase)
        return;
    SetValue(0, m_pCase->GetCaseName());
    SetValue(1, ActiveShapeNameOf(*m_pCase, arn::kTerrain));
    SetValue(2, ActiveShapeNameOf(*m_pCase, arn::kWaterLevel));
    SetValue(3, ActiveShapeNameOf(*m_pCase, arn::kSlideFace));
    CString text;
    // The two factors are formatted without a prior RoundValue, while m_Kh below goes through it;
    // for all three, -9e32 is the blank marker.
    FormatValueBlank(m_pCase->m_PFs[0], 7, 14, -9e32, text, true);
    SetValue(4, text);
    FormatValueBlank(m_pCase->m_PFs[1], 7, 14, -9e32, text, true);
    SetValue(5, text);
    FormatRoundValueBlank(m_pCase->m_Kh, 7, 21, -9e32, text, true);
    SetValue(6, text);
    SetValue(7, GetCalcName());
    // Block 2 is laid when m_bQuake is 0; otherwise the case's own setting decides, 2 giving block
    // 4 and any other value block 3.
    const char16_t* block = m_bQuake == 0 ? u"2" : (m_pCase->GetQuake() == 2 ? u"4" : u"3");
    PlaceBlock(CString(u"AutoCase.gfm"), CString(block));
    PrintGyokan(2);
}

bool CPrnARN::IsPageFull(int space) const
{
    const CInsAll3* layout = Layout();
    if (!layout)
        return false;
    // Both figures are taken without their sign, and an exact fit does not count as full: with
    // 1700 units left, a block of 1700 stays and one of 1701 does not.
    return std::abs(layout->m_nPageLength) - std::abs(layout->m_nPosition) < space;
}

CString CPrnARN::ActiveShapeNameOf(const arn::CCase& c, int kind)
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* shape = cl ? c.GetActiveShape(kind, *cl) : nullptr;
    return shape ? shape->GetName() : CString();
}

CString CPrnARN::GetCalcName() const { return CalcNameOf(m_pCase); }

CString CPrnARN::CalcNameOf(const arn::CCase* c)
{
    if (!c)
        return CString();
    // Only these three exact names lose their remark; any other name passes through unchanged.
    const CString name = arn::CCalcDriver::CalcNameFromCase(*c);
    if (name == CString(u"Fellenius法(湛水なし)"))
        return CString(u"Fellenius法");
    if (name == CString(u"修正Fellenius法(湛水なし)"))
        return CString(u"修正Fellenius法");
    if (name == CString(u"修正Fellenius法(道路土工式・湛水なし)"))
        return CString(u"修正Fellenius法(道路土工式)");
    return name;
}

CString CPrnARN::GetPrnFilePath(const CString& name) const { return m_strPrnFolder + CString(u"/") + name; }

double CPrnARN::TanDeg(double degrees)
{
    // A blank passes through, since its tangent would look like an ordinary number and no longer
    // be recognised.
    if (IsPrnBlank(degrees))
        return degrees;
    return std::tan(degrees / 180.0 * kPrnPi);
}

double CPrnARN::RoundValue(double x, int digits, bool unitCode)
{
    if (IsPrnBlank(x))
        return x;
    const int n = unitCode ? arn::CUnitFilter::ValidDigit(digits) : digits;
    // The rounding step is built as text: 3 decimals give "0." with "00" and "1", that is 0.001,
    // and 0 or fewer decimals give 1.
    std::string unit = "1";
    if (n > 0)
        unit = "0." + std::string(size_t(n - 1), '0') + "1";
    return vhenkan::f8_45(x, std::atof(unit.c_str()));
}

// The four public formatters end here. A null blank pointer means that no value is treated as
// blank.
void CPrnARN::FormatScheme(
    double x, int width, int digits, const double* blank, bool round, CString& out, bool unitCode)
{
    // The decimals shown: those of the unit code, or the count given. The
    // formatting functions take the decimals themselves.
    const int d = unitCode ? arn::CUnitFilter::ValidDigit(digits) : digits;
    // A residue such as -3e-10 becomes 0 before it is compared with the blank and rounded.
    if (std::abs(x) <= 1e-9)
        x = 0;
    // Only the caller's marker counts here, sign included: -9e32 is not blank when 9e32 was given.
    const bool isBlank = blank && x == *blank;
    if (round && !isBlank)
        x = RoundValue(x, digits, unitCode);
    // A blank skips the integer branch even when no decimals are shown, because 9e32 does not fit
    // an int and the cast would be undefined.
    if (d <= 0 && !isBlank) {
        if (blank)
            vhenkan::AdjustPointIntBlank(int(x), width, 0, kPrnBlankInt, out);
        else
            vhenkan::AdjustPointInt(int(x), width, 0, out);
    } else if (blank) {
        vhenkan::AdjustPointNumBlank(x, width, d, *blank, out);
    } else {
        vhenkan::AdjustPointNum(x, width, d, out);
    }
}

void CPrnARN::FormatRoundValue(double x, int width, int digits, CString& out, bool unitCode)
{
    FormatScheme(x, width, digits, nullptr, true, out, unitCode);
}

void CPrnARN::FormatRoundValueBlank(double x, int width, int digits, double blank, CString& out, bool unitCode)
{
    FormatScheme(x, width, digits, &blank, true, out, unitCode);
}

void CPrnARN::FormatValue(double x, int width, int digits, CString& out, bool unitCode)
{
    FormatScheme(x, width, digits, nullptr, false, out, unitCode);
}

void CPrnARN::FormatValueBlank(double x, int width, int digits, double blank, CString& out, bool unitCode)
{
    FormatScheme(x, width, digits, &blank, false, out, unitCode);
}

void CPrnARN::RenamePicture(CInsAll3* layout, const CString& name, const CString& suffix)
{
    if (!layout || !layout->m_pCurPage)
        return;
    // Only the first match is renamed. With a suffix that is not empty it stops matching, so the
    // next call with the same name reaches the next figure.
    for (CLayoutItem& item : layout->m_pCurPage->m_items)
        if (item.kind == int(FormItemKind::Frame) && item.name == name) {
            item.name = name + suffix;
            return;
        }
}
