/*
 * Carries out the edits of the sheet-pile section list directly on the caller's set, with a copy
 * taken in Begin as the way back. Begin therefore has to come first; then rows and files change
 * the set, and either Finish or Restore ends the session. Without a set the edits do nothing.
 */
#include "dialogs/countermeasure/EstyArwSteelEdit.h"

#include "framework/Path.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"

void CEstyArwSteelEdit::Begin(CManageCore* core, CEstyJouken* set)
{
    m_pManageCore = core;
    m_pSet = set;
    m_bLoaded = false;
    if (set)
        m_backup.Copy(set);
}

void CEstyArwSteelEdit::Add(long activeRow, const CString& activeType)
{
    CEstyArwSteel* steel = Steel();
    if (!steel)
        return;
    tagMARW_STEEL* row = steel->AddNew();
    row->SetID(steel->CreateArwID());
    if (activeRow >= 1)
        row->SetTypeByName(activeType);
}

bool CEstyArwSteelEdit::Insert(long activeRow, const CString& activeType)
{
    CEstyArwSteel* steel = Steel();
    if (!steel || activeRow < 1 || activeRow > steel->GetSize())
        return false;
    // Grid rows count from 1 and the array from 0, so active row 3 inserts at index 2 and the old
    // row moves down.
    tagMARW_STEEL* row = steel->InsertAtNew(int(activeRow - 1));
    row->SetID(steel->CreateArwID());
    row->SetTypeByName(activeType);
    return true;
}

bool CEstyArwSteelEdit::Remove(long activeRow)
{
    CEstyArwSteel* steel = Steel();
    if (!steel || activeRow < 1 || activeRow > steel->GetSize())
        return false;
    steel->RemoveAt(int(activeRow - 1));
    return true;
}

void CEstyArwSteelEdit::ResetToDefault()
{
    if (m_pManageCore)
        m_pManageCore->m_Core.m_EstyManager.ResetActiveData();
}

bool CEstyArwSteelEdit::Load(const CString& path)
{
    if (!m_pSet || !m_pSet->LoadJoukenFile(path))
        return false;
    KeepLastEsty(path);
    m_bLoaded = true;
    return true;
}

bool CEstyArwSteelEdit::Save(const CString& path) const
{
    if (!m_pSet || !m_pSet->SaveJoukenFile(path))
        return false;
    KeepLastEsty(path);
    return true;
}

// Runs after a successful load or save only. Restore does not undo it, so the path stays
// remembered after Cancel.
void CEstyArwSteelEdit::KeepLastEsty(const CString& path)
{
    SystemConfig::SetLastEsty(path);
    // The last estimate file is one of the folders of DataPath.lxf: writing
    // only DefFile.lxf would lose it at the next start.
    SystemConfig::UpdateConfig(1);
    SystemConfig::UpdateConfig(2);
}

CString CEstyArwSteelEdit::InitialDir()
{
    const CString last = SystemConfig::GetLastEsty();
    // A name without any folder comes back from DirOf unchanged, which gives an empty result here.
    const CString folder = fw::DirOf(last);
    return folder == last ? CString() : folder;
}

bool CEstyArwSteelEdit::Finish()
{
    if (!m_pSet || m_pSet->IsSame(&m_backup))
        return false;
    // Reached only when the set differs from the copy, so loading a file with identical contents
    // keeps the cases' choices.
    if (m_bLoaded && m_pManageCore) {
        CCore& core = m_pManageCore->m_Core;
        core.m_CoreMeasure.m_CaseArray.ResetMeasureArwSelect(
            &core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_CoreCommon, &m_pManageCore->m_Data, &core.m_EstyManager);
    }
    return true;
}

void CEstyArwSteelEdit::Restore()
{
    if (m_pSet)
        m_pSet->Copy(&m_backup);
}
