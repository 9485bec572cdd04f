#include "report/kinds/PrnArcAnchor.h"

#include "outside/arncalc/anchor/AnchorDriver.h"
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

CPrnArcGeotext::CPrnArcGeotext() { SetUnit(); }

CPrnArcGeotext::~CPrnArcGeotext() = default;

void CPrnArcGeotext::PrintSection(const char16_t* title) { PrintArcOptionSection(*this, title); }

void CPrnArcGeotext::PrintGeotextTitle() { PrintSection(u"ジオテキスタイル工の検討"); }

void CPrnArcGeotext::PrintGeotextRange() { PrintSection(u"ジオテキスタイル配置"); }

void CPrnArcGeotext::PrintGeotextForce() { PrintSection(u"ジオテキスタイル引張力"); }

void CPrnArcGeotext::PrintGeotextEffect() { PrintSection(u"ジオテキスタイル効果の判定"); }

void CPrnArcGeotext::PrintSigmaV() { PrintSection(u"定着部の鉛直力"); }

void CPrnArcGeotext::PrintSliceKaju() { PrintSection(u"定着部の上載荷重"); }
