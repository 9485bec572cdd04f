#include "report/kinds/PrnRepeatArc.h"

#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Case.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "report/CaseMemoLines.h"

namespace {

// The least Fs of a state over the steps of both ponding phases, with the
// Pr of that step; -9e32 without steps.
void LeastPondedStep(const arn::CTansuiData& data, int state, double& fs, double& pr)
{
    fs = pr = -9e32;
    for (const arn::CTansuiArray* phase : {&data.GetTansuiBase().m_up, &data.GetTansuiBase().m_down})
        for (int i = 0; i < phase->GetSize(); ++i) {
            const arn::CTansui* step = phase->GetAt(i);
            if (!step || step->m_RD[size_t(state)] < -1e32)
                continue;
            if (fs < -1e32 || step->m_RD[size_t(state)] < fs) {
                fs = step->m_RD[size_t(state)];
                pr = step->m_Pr[size_t(state)];
            }
        }
}

void PrintPondedLines(CPrnARN& report, const arn::CTansuiData* data)
{
    if (!data) {
        casememo::PrintResultLines(report);
        return;
    }
    double fs[2], pr[2];
    LeastPondedStep(*data, 0, fs[0], pr[0]);
    LeastPondedStep(*data, 1, fs[1], pr[1]);
    casememo::PrintResultLines(report, fs, pr);
}

CString PondingTitle(const arn::CTansuiData* data)
{
    return CString(u"湛水計算") + CString(data && !data->IsTansuiStandardWater() ? u"(フィルダム法)" : u"(基準水面法)");
}

} // namespace

CPrnRepeatArc::CPrnRepeatArc() { SetUnit(); }

CPrnRepeatArc::~CPrnRepeatArc() = default;

void CPrnRepeatArc::Print()
{
    m_strTitle = CString(u"繰り返し円弧計算結果一覧");
    PrintCaseMemo(false);
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    if (!arc) {
        casememo::PrintResultLines(*this);
        return;
    }
    const double fs[2] = {arc->GetMinFs(false), arc->GetMinFs(true)};
    const double pr[2] = {arc->GetMaxPr(false), arc->GetMaxPr(true)};
    casememo::PrintResultLines(*this, fs, pr);
}

CPrnAutoTansuiEnko::CPrnAutoTansuiEnko() { SetUnit(); }

CPrnAutoTansuiEnko::~CPrnAutoTansuiEnko() = default;

void CPrnAutoTansuiEnko::Print()
{
    const arn::CTansuiData* data = m_pTansuiArc ? &m_pTansuiArc->GetTansuiData() : nullptr;
    m_strTitle = PondingTitle(data);
    PrintCaseMemo(false);
    PrintPondedLines(*this, data);
}

CPrnAutoTansui::CPrnAutoTansui() { SetUnit(); }

CPrnAutoTansui::~CPrnAutoTansui() = default;

void CPrnAutoTansui::Print()
{
    m_strTitle = PondingTitle(m_pTansuiData);
    PrintCaseMemo(false);
    PrintPondedLines(*this, m_pTansuiData);
}
