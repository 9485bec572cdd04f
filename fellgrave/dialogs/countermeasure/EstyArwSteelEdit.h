#pragma once
// What the sheet-pile section list decides without a window: new rows
// numbered and typed from the active row, rows deleted, the set loaded from
// and saved to an estimate file with the last folder remembered, and the
// close that keeps or puts back the set.
#include "countermeasure/estimate/EstyJouken.h"
#include "framework/String.h"

class CManageCore;

class CEstyArwSteelEdit
{
public:
    // Takes the set and keeps a copy to put back on Cancel.
    void Begin(CManageCore* core, CEstyJouken* set);
    CEstyJouken* Set() const { return m_pSet; }
    CEstyArwSteel* Steel() const { return m_pSet ? &m_pSet->m_arw.m_steel : nullptr; }
    bool Loaded() const { return m_bLoaded; }

    // Rows count from 1 as in the grid. An appended row takes the type
    // named by the active row's text when there is an active row.
    void Add(long activeRow, const CString& activeType);
    // Before the active row, with its type; false without a valid row.
    bool Insert(long activeRow, const CString& activeType);
    bool Remove(long activeRow);
    // The default set copied into the edited one.
    void ResetToDefault();

    // The whole set from the file; on success the path is kept as the last
    // estimate file. A failure leaves the set, the flag and the settings.
    bool Load(const CString& path);
    bool Save(const CString& path) const;
    // The folder of the last estimate file (up to its last backslash or
    // slash); empty without one.
    static CString InitialDir();

    // OK after the grid was read back: false when the set equals the copy
    // (the dialog ends as Cancel). A loaded file clears every case's
    // sheet-pile choice, whose catalogue IDs no longer mean the same rows.
    bool Finish();
    // Cancel: the copy back into the set.
    void Restore();

private:
    static void KeepLastEsty(const CString& path);

    CManageCore* m_pManageCore = nullptr;
    CEstyJouken* m_pSet = nullptr;
    CEstyJouken m_backup;
    bool m_bLoaded = false;
};
