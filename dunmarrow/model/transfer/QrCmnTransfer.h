#pragma once
// CQrCmnTransfer: the transfer file (.alq) with which the slope program
// hands one case's calculation settings to the liquefaction tool. The file
// is a header tagged "QORDAWIN" and the records below as raw little-endian
// blocks; this code writes version 202 and reads every older layout.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "model/transfer/QrCmnArcSetRadius.h"
#include "model/transfer/QrCmnArrange.h"
#include "model/transfer/QrCmnCrack.h"
#include "model/transfer/QrCmnHokyoJouken.h"
#include "model/transfer/QrCmnJouken.h"
#include "model/transfer/QrCmnNori.h"
#include "model/transfer/QrCmnRange.h"
#include "model/transfer/QrCmnRepKey.h"
#include "model/transfer/QrCmnUnit.h"

class CQrCmnTransfer
{
public:
    static constexpr int RANGE_COUNT = 10;

    CString m_strPath; // in memory only: the file last opened or saved
    int32_t m_nVersion; // after reading: the version found in the file
    int32_t m_nReserved;
    CQrCmnJouken m_jouken;
    CQrCmnCrack m_crack;
    CQrCmnHokyoJouken m_hokyo;
    CQrCmnArcSetRadius m_arcSetA; // filled by the hand-over
    CQrCmnArcSetRadius m_arcSetB;
    CQrCmnRepKey m_repKeyA; // filled by the hand-over
    CQrCmnRepKey m_repKeyB;
    CQrCmnRange m_range[RANGE_COUNT];
    CQrCmnNori m_nori;
    COwnArray<CQrCmnArrange> m_aArrange;
    CQrCmnUnit m_unit;

    CQrCmnTransfer();
    CQrCmnTransfer(const CQrCmnTransfer& other) { Copy(other); }
    CQrCmnTransfer& operator=(const CQrCmnTransfer& other);
    virtual ~CQrCmnTransfer() = default;

    void Init();
    void Copy(const CQrCmnTransfer& other);

    void SetPath(const CString& path) { m_strPath = path; }
    void SetJouken(const CQrCmnJouken& jouken) { m_jouken.Copy(jouken); }
    void SetCrack(const CQrCmnCrack& crack) { m_crack.Copy(crack); }
    void SetArcSet(const CQrCmnArcSetRadius& arcSet) { m_arcSetA.Copy(arcSet); }
    void SetRepKey(const CQrCmnRepKey& repKey) { m_repKeyA.Copy(repKey); }
    void SetUnit(const CQrCmnUnit& unit) { m_unit.Copy(unit); }
    // Stores a copy.
    void AddArrange(const CQrCmnArrange& arrange) { m_aArrange.AddNew(arrange); }

    // Stores version 202, or loads any version up to 202. A load that fails
    // raises the generic archive error and leaves the object as it was.
    void Serialize(CArchive& ar);

    // Both report a failure with a message box and return false; a failed
    // open leaves the object untouched and a failed save leaves no file.
    bool Open(const CString& path);
    bool Save(const CString& path);

private:
    void SerializeBody(CArchive& ar);
};
