#pragma once
// One set of estimate conditions. Its record, copy and comparison cover the
// comment and the sheet-pile conditions; the SCP conditions keep what Init
// or an editor gave them and no file holds them. A set can be written to and
// read from an estimate-condition file (".ltk", ".ltkdef" for default data).
#include "countermeasure/estimate/EstyJoukenARW.h"
#include "countermeasure/estimate/EstyJoukenGD.h"
#include "countermeasure/estimate/EstyJoukenMix.h"
#include "countermeasure/estimate/EstyJoukenSCP.h"
#include "framework/String.h"

class CEstyJouken
{
public:
    CString m_strComment; // "コメント"
    CEstyJoukenSCP m_scp;
    CEstyJoukenGD m_gd;
    CEstyJoukenMix m_mix;
    CEstyJoukenARW m_arw;

    CEstyJouken();

    void Init();
    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short or damaged record and then leaves
    // the set as it was.
    void Load(CArchive& ar, int version);
    void Copy(const CEstyJouken* other);
    bool IsSame(const CEstyJouken* other) const;

    // Both show their message and return false when they fail; a failed
    // save leaves an older file as it was, a failed load leaves the set.
    bool SaveJoukenFile(const CString& path) const;
    bool LoadJoukenFile(const CString& path);
};
