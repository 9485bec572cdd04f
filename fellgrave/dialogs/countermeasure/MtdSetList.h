#pragma once
// CMtdSetList: the countermeasure entries of a case as the dialog edits
// them: at most three countermeasures, added, copied, renamed and deleted by
// name, one of them selected, and the case's method following the method of
// the selected one; which controls apply to the list as it stands.
#include "framework/String.h"

class CCase;
class CPrmMeasureArray;

struct MtdSetEnable
{
    bool methods; // the method radios and pictures
    bool remark;
    bool list;
    bool add; // "追加"
    bool rename; // "変更"
    bool copy; // "コピー"
    bool erase; // "削除"
};

class CMtdSetList
{
public:
    static constexpr int kMaxCount = 3;
    enum RenameResult { RenameSame, RenameTaken, Renamed };

    explicit CMtdSetList(CCase* target);

    CPrmMeasureArray* Measures() const { return m_pMeasures; }
    int GetCount() const;
    int GetSel() const;
    static MtdSetEnable UpdateEnable(int count, int sel);
    MtdSetEnable UpdateEnable() const { return UpdateEnable(GetCount(), GetSel()); }

    // The proposals of the name prompts.
    CString ProposedAddName() const;
    CString ProposedCopyName() const;
    bool IsNameTaken(const CString& name) const;

    // A new sand-compaction-pile entry set up for the case's terrain model;
    // false (nothing added) for a name in use or a full list.
    bool Add(const CString& name);
    // A whole copy of the selected entry under the name; false as for Add
    // or without a selection.
    bool CopySelected(const CString& name);
    RenameResult RenameSelected(const CString& name);
    // The selected entry removed; the selection moves to the entry in its
    // place or the new last one, -1 for an empty list.
    bool DeleteSelected();
    void Select(int index);
    // The page stored: the case's method (0 none, 1 to 4) and, with a
    // selection, the entry's method and remarks.
    void Store(int method, const CString& remark);

private:
    CCase* m_pCase;
    CPrmMeasureArray* m_pMeasures;
};
