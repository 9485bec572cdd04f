#pragma once
// CEstyTankaSession: what the unit-price dialog keeps while it edits one
// estimate set in place: the set (0 the default data, 1 the project's),
// a backup of it for Cancel and for the test for modifications, and a backup
// of its SCP conditions, which the set's own copy and comparison pass over
// (so that Cancel undoes them as well). It also knows the files that the
// settings name for the set and records a loaded or saved one.
#include "countermeasure/estimate/EstyJouken.h"

class CEstyManager;

class CEstyTankaSession
{
public:
    enum SaveResult { Saved, ShippedFile, SaveFailed };

    // Takes the manager's set of the mode and backs it up.
    void Bind(CEstyManager* manager, int mode);
    int Mode() const { return m_nMode; }
    CEstyJouken* Set() const { return m_pSet; }
    const CEstyJouken& Backup() const { return m_backup; }

    void TakeBackup();
    // The backup (SCP conditions included) back into the set.
    void RestoreBackup();
    bool IsModified() const;
    // Mode 0: the factory set; mode 1: the default set copied into the
    // project's. The backup stays, so a reset counts as a modification.
    void Reset();

    // The default unit-price file in mode 0, the last estimate path in mode 1.
    CString FilePath() const;
    // The folder part of FilePath, empty when it names no folder.
    CString Folder() const;
    // After a successful load or save of path: the settings name it (and are
    // written), and in mode 0 the set has no pending modifications.
    void RecordFile(const CString& path);
    // Writes the set into the default unit-price file unless that is the
    // shipped one, which is never overwritten.
    SaveResult SaveToDefaultFile();

    // Whether path names the shipped default file, however it is spelled.
    static bool IsShippedDefaultFile(const CString& path);

private:
    CEstyManager* m_pManager = nullptr;
    CEstyJouken* m_pSet = nullptr;
    int m_nMode = 0;
    CEstyJouken m_backup;
    CEstyJoukenSCP m_backupScp;
};
