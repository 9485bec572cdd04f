/*
 * Picks the works' data for a report and binds the single shared anchor driver to it for one
 * scope. The constructor saves each driver setting it replaces, and the destructor writes them
 * back, so nested bindings must end in reverse order.
 */
#include "report/AnchorReportBinding.h"

#include "outside/arninput/Case.h"
#include "outside/arnplan/Taisakukou.h"

arn::CAnchorData* AnchorReportData(arn::CTaisakukou* works)
{
    if (!works)
        return nullptr;
    if (works->GetMode() == 22)
        return &works->GetAnchor();
    if (works->GetMode() == 24)
        return &works->GetGeotext();
    return nullptr;
}

CAnchorReportBinding::CAnchorReportBinding(
    arn::CAnchorData* data, int mode, const arn::CCase* c, const arn::CConditionList* cl, arn::CArcCase* arcCase)
    : m_driver(arn::CAnchorDriver::Get())
{
    // A driver already on this data keeps its case and cut too; m_bound stays false and the
    // destructor does nothing.
    if (!data || m_driver.GetData() == data)
        return;
    m_bound = true;
    m_kind = m_driver.m_nKind;
    m_data = m_driver.GetData();
    m_case = m_driver.GetCase();
    m_cl = m_driver.GetConditionList();
    m_arcCase = m_driver.GetArcCase();
    m_cut = m_driver.GetCut();
    m_driver.m_nKind = mode == 24 ? arn::CAnchorDriver::kGeotext : arn::CAnchorDriver::kCheck;
    m_driver.SetData(data, c, cl);
    m_driver.SetArcCase(c && c->IsRepeatCaseSetting() ? arcCase : nullptr);
    // Default settings keep a cut from the former binding out of this report.
    m_driver.SetCut(arn::CAnchorCutSettings());
}

CAnchorReportBinding::~CAnchorReportBinding()
{
    if (!m_bound)
        return;
    m_driver.m_nKind = m_kind;
    m_driver.SetData(m_data, m_case, m_cl);
    m_driver.SetArcCase(m_arcCase);
    m_driver.SetCut(m_cut);
}
