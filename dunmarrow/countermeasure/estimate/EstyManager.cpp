/*
 * Keeps a default and a current set of estimate conditions and limits storing, copying and
 * comparing to the current one.
 */
#include "countermeasure/estimate/EstyManager.h"

CEstyManager::CEstyManager() { Init(); }

void CEstyManager::Init()
{
    m_default.Init();
    m_active.Init();
}

CEstyJouken* CEstyManager::GetEstyJouken(int which) { return which == 0 ? &m_default : &m_active; }

void CEstyManager::Store(CArchive& ar, int version) const { m_active.Store(ar, version); }

void CEstyManager::Load(CArchive& ar, int version) { m_active.Load(ar, version); }

void CEstyManager::Copy(const CEstyManager* other) { m_active.Copy(&other->m_active); }

bool CEstyManager::IsSame(const CEstyManager* other) const { return m_active.IsSame(&other->m_active); }

void CEstyManager::SetDefaultEsty()
{
    // The constructor of a set runs Init, so this local already holds the factory values.
    const CEstyJouken factory;
    m_default.Copy(&factory);
}

// Copy takes the comment and the sheet-pile conditions only, so the current SCP conditions stay.
void CEstyManager::ResetActiveData() { m_active.Copy(&m_default); }
