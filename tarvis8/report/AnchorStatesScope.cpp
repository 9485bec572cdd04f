/*
 * Swaps the case's quake setting for the computed one; m_case stays null when nothing was swapped,
 * so the destructor then restores nothing.
 */
#include "report/AnchorStatesScope.h"

#include "outside/arncalc/anchor/ArcAnchorResult.h"
#include "outside/arninput/Case.h"

CAnchorStatesScope::CAnchorStatesScope(arn::CCase* c, const arn::CArcAnchorResult* r)
{
    if (!c || !r || r->m_nStatus == -1)
        return;
    m_case = c;
    m_quake = c->GetQuake();
    c->SetQuake(r->GetComputedQuake(m_quake));
}

CAnchorStatesScope::~CAnchorStatesScope()
{
    if (m_case)
        m_case->SetQuake(m_quake);
}
