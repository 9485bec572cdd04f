/*
 * Moves a slope-face record through the archive: two integers, then for each of the three faces a
 * name and a block of numbers. The faces are held as parallel arrays, where one index picks out
 * all the values of one face. No face count is stored, so writer and reader both rely on
 * FACE_COUNT, and changing it changes the file layout.
 */
#include "model/transfer/QrCmnNori.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnNori::CQrCmnNori() { Init(); }

CQrCmnNori& CQrCmnNori::operator=(const CQrCmnNori& other)
{
    Copy(other);
    return *this;
}

void CQrCmnNori::Init()
{
    m_nInt1 = 0;
    m_nInt2 = 0;
    for (int i = 0; i < FACE_COUNT; ++i) {
        m_strName[i].Empty();
        // The blank is a finite number, so a record saved with its initial values passes the
        // finite check in GetDouble when read back.
        m_dA[i] = m_dB[i] = m_dC[i] = BLANK_DOUBLE;
        m_nInt[i] = 0;
        m_dD[i] = m_dE[i] = m_dF[i] = m_dG[i] = BLANK_DOUBLE;
    }
}

void CQrCmnNori::Copy(const CQrCmnNori& other)
{
    m_nInt1 = other.m_nInt1;
    m_nInt2 = other.m_nInt2;
    for (int i = 0; i < FACE_COUNT; ++i) {
        m_strName[i] = other.m_strName[i];
        m_dA[i] = other.m_dA[i];
        m_dB[i] = other.m_dB[i];
        m_dC[i] = other.m_dC[i];
        m_nInt[i] = other.m_nInt[i];
        m_dD[i] = other.m_dD[i];
        m_dE[i] = other.m_dE[i];
        m_dF[i] = other.m_dF[i];
        m_dG[i] = other.m_dG[i];
    }
}

void CQrCmnNori::Serialize(CArchive& ar, int /*version*/)
{
    QrCmnGuard(ar, [&] {
        CQrCmnBlock head(8);
        if (ar.IsStoring()) {
            head.PutInt(0, m_nInt1);
            head.PutInt(4, m_nInt2);
            head.Write(ar);
        } else {
            head.Read(ar);
            m_nInt1 = head.GetInt(0);
            m_nInt2 = head.GetInt(4);
        }
        for (int i = 0; i < FACE_COUNT; ++i) {
            // The integer at 24 takes four bytes, so the doubles after it start at 28 and the last
            // ends at 52 + 8 = 60. The block copies bytes, so these offsets need no alignment to
            // eight.
            CQrCmnBlock face(60);
            if (ar.IsStoring()) {
                // The name comes before its face's numbers and varies in length, so a later face
                // can only be found by reading the earlier ones. With empty names each face takes
                // 12 + 60 bytes, and the record 8 + 3 * 72 = 224.
                if (!QrCmnWriteText(ar, m_strName[i]))
                    QrCmnFail(ar);
                face.PutDouble(0, m_dA[i]);
                face.PutDouble(8, m_dB[i]);
                face.PutDouble(16, m_dC[i]);
                face.PutInt(24, m_nInt[i]);
                face.PutDouble(28, m_dD[i]);
                face.PutDouble(36, m_dE[i]);
                face.PutDouble(44, m_dF[i]);
                face.PutDouble(52, m_dG[i]);
                face.Write(ar);
            } else {
                if (!QrCmnReadText(ar, m_strName[i]))
                    QrCmnFail(ar);
                face.Read(ar);
                m_dA[i] = face.GetDouble(0);
                m_dB[i] = face.GetDouble(8);
                m_dC[i] = face.GetDouble(16);
                m_nInt[i] = face.GetInt(24);
                m_dD[i] = face.GetDouble(28);
                m_dE[i] = face.GetDouble(36);
                m_dF[i] = face.GetDouble(44);
                m_dG[i] = face.GetDouble(52);
            }
        }
    });
}
