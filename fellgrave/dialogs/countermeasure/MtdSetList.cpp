#include "dialogs/countermeasure/MtdSetList.h"

#include "countermeasure/PrmMeasureArray.h"
#include "model/Case.h"

#include <algorithm>

CMtdSetList::CMtdSetList(CCase* target)
    : m_pCase(target)
    , m_pMeasures(target ? &target->m_measures : nullptr)
{
}

int CMtdSetList::GetCount() const { return m_pMeasures ? m_pMeasures->GetSize() : 0; }
int CMtdSetList::GetSel() const { return m_pMeasures ? m_pMeasures->sel : -1; }

MtdSetEnable CMtdSetList::UpdateEnable(int count, int sel)
{
    const bool selected = sel >= 0;
    const bool room = count < kMaxCount;
    return {selected, selected, selected, room, selected, selected && room, selected};
}

CString CMtdSetList::ProposedAddName() const
{
    CString name;
    name.Format(u"改良仕様 %d", GetCount() + 1);
    return name;
}

CString CMtdSetList::ProposedCopyName() const
{
    const CPrmMeasure* source = m_pMeasures ? m_pMeasures->GetSelMeasure() : nullptr;
    return source ? source->name + CString(u"(コピー)") : CString();
}

bool CMtdSetList::IsNameTaken(const CString& name) const { return m_pMeasures && m_pMeasures->IsNameDuplication(name); }

bool CMtdSetList::Add(const CString& name)
{
    if (!m_pMeasures || GetCount() >= kMaxCount || IsNameTaken(name))
        return false;
    CPrmMeasure* added = m_pMeasures->AddNew();
    added->InitMeasureType(m_pCase->m_prmCase.number);
    added->name = name;
    m_pMeasures->sel = GetCount() - 1;
    return true;
}

bool CMtdSetList::CopySelected(const CString& name)
{
    const CPrmMeasure* source = m_pMeasures ? m_pMeasures->GetSelMeasure() : nullptr;
    if (!source || GetCount() >= kMaxCount || IsNameTaken(name))
        return false;
    const CPrmMeasure copy(*source);
    CPrmMeasure* added = m_pMeasures->AddNew();
    *added = copy;
    added->name = name;
    m_pMeasures->sel = GetCount() - 1;
    return true;
}

CMtdSetList::RenameResult CMtdSetList::RenameSelected(const CString& name)
{
    CPrmMeasure* entry = m_pMeasures ? m_pMeasures->GetSelMeasure() : nullptr;
    if (!entry || entry->name == name)
        return RenameSame;
    if (IsNameTaken(name))
        return RenameTaken;
    entry->name = name;
    return Renamed;
}

bool CMtdSetList::DeleteSelected()
{
    const int sel = GetSel();
    if (sel < 0 || sel >= GetCount())
        return false;
    m_pMeasures->RemoveAt(sel);
    m_pMeasures->sel = std::max(-1, std::min(sel, GetCount() - 1));
    return true;
}

void CMtdSetList::Select(int index)
{
    if (m_pMeasures && index >= -1 && index < GetCount())
        m_pMeasures->sel = index;
}

void CMtdSetList::Store(int method, const CString& remark)
{
    if (!m_pCase)
        return;
    m_pCase->m_nMeasureIndex = method;
    if (CPrmMeasure* entry = m_pMeasures->GetSelMeasure()) {
        entry->remark = remark;
        // An entry keeps its method when no radio is on.
        if (method >= 1 && method <= 4)
            entry->type = method;
    }
}
