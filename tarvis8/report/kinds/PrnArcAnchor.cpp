#include "report/kinds/PrnArcAnchor.h"

#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/printlayout/InsAll3.h"
#include "report/CaseMemoLines.h"

namespace {

void PrintArcOptionSection(CPrnARN& report, const char16_t* title)
{
    report.m_strTitle = CString(title);
    report.PrintCaseMemo(false);
    casememo::PrintResultLines(report);
}

} // namespace

CPrnArcAnchor::CPrnArcAnchor() { SetUnit(); }

CPrnArcAnchor::~CPrnArcAnchor() = default;

void CPrnArcAnchor::PrintSection(const char16_t* title) { PrintArcOptionSection(*this, title); }

void CPrnArcAnchor::PrintOrderTitle()
{
    // The conditions page of the check by driving order or of the cut with
    // anchors, opened by spacing instead of a case-name line.
    PrintGyokan(5);
    PrintSection(arn::CAnchorDriver::Get().m_nKind == arn::CAnchorDriver::kOrder ? u"アンカー打設順序による安定度照査"
                                                                                 : u"切土+アンカー施工時の安定度照査");
}

void CPrnArcAnchor::PrintOrderKekka()
{
    // The step results on a page of their own.
    NewPage(false, 0);
    casememo::PrintResultLines(*this);
}

void CPrnArcAnchor::PrintOrderDraw(int first, int last)
{
    CInsAll3* layout = Layout();
    if (!layout)
        return;
    // The caller opened the first landscape page; each later stage opens
    // its own with the alternative case-name line.
    m_nWidePage2First = layout->m_nPage;
    m_nWidePage2Last = m_nWidePage2First - 1;
    for (int stage = first; stage <= last; ++stage) {
        if (stage != first)
            NewPage(true, 1);
        ++m_nWidePage2Last;
        m_strTitle.Format(u"打設段階 %d", stage + 1);
        PrintCaseMemo(true);
        casememo::PrintSectionFrame(*this, true);
    }
}

CPrnArcGeotext::CPrnArcGeotext() { SetUnit(); }

CPrnArcGeotext::~CPrnArcGeotext() = default;

void CPrnArcGeotext::PrintSection(const char16_t* title) { PrintArcOptionSection(*this, title); }

void CPrnArcGeotext::PrintGeotextTitle() { PrintSection(u"ジオテキスタイル工の検討"); }

void CPrnArcGeotext::PrintGeotextRange() { PrintSection(u"ジオテキスタイル配置"); }

void CPrnArcGeotext::PrintGeotextForce() { PrintSection(u"ジオテキスタイル引張力"); }

void CPrnArcGeotext::PrintGeotextEffect() { PrintSection(u"ジオテキスタイル効果の判定"); }

void CPrnArcGeotext::PrintSigmaV() { PrintSection(u"定着部の鉛直力"); }

void CPrnArcGeotext::PrintSliceKaju() { PrintSection(u"定着部の上載荷重"); }
