#include "cad/CadOutput.h"

#include "cad/CadSliceRu.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DPoint.h"
#include "outside/arnplan/TansuiData.h"

struct CCadOutput::Result
{
    explicit Result(const arn::CCase& c)
        : work(c)
    {
    }
    arn::CCase work;
    arn::CCalcDriver driver;
    arn::CSliceList list;
    cadsliceru::Frame frame;
    bool drawn = false;
    double fs = -9e32, pr = -9e32;
};

CCadOutput::CCadOutput() = default;
CCadOutput::~CCadOutput() = default;

void CCadOutput::SetConditionList(const arn::CConditionList* cl, const arn::CCase* c)
{
    m_pCl = cl;
    m_pCase = c;
    m_result.reset();
}

void CCadOutput::SetTansuiData(const arn::CTansuiData* data, bool down)
{
    m_pTansui = data;
    m_bTansuiDown = down;
    m_result.reset();
}

void CCadOutput::SetQuake(int quake)
{
    m_nQuake = quake == 2 ? 2 : 0;
    m_result.reset();
}

const CCadOutput::Result* CCadOutput::Calculate() const
{
    if (!m_pCl || !m_pCase)
        return nullptr;
    if (m_result)
        return m_result.get();
    auto r = std::make_unique<Result>(*m_pCase);
    const bool seismic = m_nQuake == 2;
    r->work.SetQuake(seismic ? 1 : 0);
    r->driver.SetDataPtr(&r->work, m_pCl);
    r->driver.CreateCalc(r->work);
    int status = arn::kCalcOk;
    if (m_pTansui)
        status = m_pTansui->CreatePeculiarData(m_bTansuiDown, r->list, &r->work.m_tansuiLevels, r->work, *m_pCl);
    else {
        r->list.SetTansui(&r->work.m_tansuiLevels);
        status = r->list.SetSliceArray(*m_pCl, r->work);
    }
    double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
    if (status == arn::kCalcOk)
        r->driver.KeisanFsPrOnList(fs, fsq, pr, prq, r->work.m_PFs[0], seismic ? r->work.m_PFs[1] : -9e32, r->list);
    r->fs = seismic ? fsq : fs;
    r->pr = seismic ? prq : pr;
    r->drawn = status == arn::kCalcOk && cadsliceru::MakeFrame(r->list, r->frame);
    m_result = std::move(r);
    return m_result.get();
}

bool CCadOutput::GetRangeCenter(arn::CDPoint& centre) const
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!m_pCl || !m_pCl->GetSiteRange(xmin, ymin, xmax, ymax))
        return false;
    centre = arn::CDPoint((xmin + xmax) / 2, (ymin + ymax) / 2);
    return true;
}

void CCadOutput::GetDrawCenter(arn::CDPoint& centre) const
{
    const int scale = m_pSetting ? m_pSetting->GetScale() : 100;
    const Result* r = Calculate();
    // What the sheet lays below the section: the effective-resistance
    // figure under the slices, and the titles under each figure.
    const double titles = cadsliceru::BelowMetres(scale);
    const double below = r && r->drawn ? r->frame.bottom - r->frame.ruBottom + titles : titles;
    centre.y -= below / 2;
}

bool CCadOutput::DrawSliceRuSheet()
{
    Result* r = const_cast<Result*>(Calculate());
    if (!r || !r->drawn || !m_pCad || !m_pSetting)
        return false;
    const double k = m_pSetting->m_bUnitMeter ? 1.0 : 1000.0;
    cadsliceru::DrawSliceRuSheet(*m_pCad, *m_pSetting, r->driver, r->list, m_nQuake == 2 ? 1 : 0, r->fs, r->pr, k);
    return true;
}
