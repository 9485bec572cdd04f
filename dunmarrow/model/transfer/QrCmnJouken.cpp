/*
 * Holds the calculation conditions and moves them through the archive as a main block and, from
 * version 101 on, a spare block. Two setters fill separate groups of fields and can be called in
 * either order; the spare fields have no setter here and keep their initial values unless copied
 * or loaded. The version passed to Serialize decides the layout in both directions, so it must be
 * the version of the file itself.
 */
#include "model/transfer/QrCmnJouken.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnJouken::CQrCmnJouken() { Init(); }

CQrCmnJouken& CQrCmnJouken::operator=(const CQrCmnJouken& other)
{
    Copy(other);
    return *this;
}

void CQrCmnJouken::Init()
{
    m_nRoadFormula = 1;
    m_nMode = 1;
    m_nNUZero = 0;
    m_nBunbo = 0;
    m_dGammaW = BLANK_DOUBLE;
    m_dRegDist = BLANK_DOUBLE;
    // The switch starts at 1 while the width starts blank; SetRegDist replaces both together.
    m_nUseRegDist = 1;
    m_nSpare = 0;
    m_dSpare1 = BLANK_DOUBLE;
    m_dSpare2 = BLANK_DOUBLE;
}

void CQrCmnJouken::Copy(const CQrCmnJouken& other)
{
    m_nRoadFormula = other.m_nRoadFormula;
    m_nMode = other.m_nMode;
    m_nNUZero = other.m_nNUZero;
    m_nBunbo = other.m_nBunbo;
    m_dGammaW = other.m_dGammaW;
    m_dRegDist = other.m_dRegDist;
    m_nUseRegDist = other.m_nUseRegDist;
    m_nSpare = other.m_nSpare;
    m_dSpare1 = other.m_dSpare1;
    m_dSpare2 = other.m_dSpare2;
}

void CQrCmnJouken::SetJouken(int roadFormula, int mode, int nuZero, int bunbo, double gammaW)
{
    m_nRoadFormula = roadFormula;
    m_nMode = mode;
    m_nNUZero = nuZero;
    m_nBunbo = bunbo;
    m_dGammaW = gammaW;
}

void CQrCmnJouken::SetRegDist(double width, int use)
{
    m_dRegDist = width;
    m_nUseRegDist = use;
}

void CQrCmnJouken::Serialize(CArchive& ar, int version)
{
    QrCmnGuard(ar, [&] {
        CQrCmnBlock main(36);
        CQrCmnBlock spare(20);
        if (ar.IsStoring()) {
            main.PutInt(0, m_nRoadFormula);
            main.PutInt(4, m_nMode);
            main.PutInt(8, m_nNUZero);
            main.PutInt(12, m_nBunbo);
            main.PutDouble(16, m_dGammaW);
            main.PutDouble(24, m_dRegDist);
            main.PutInt(32, m_nUseRegDist);
            main.Write(ar);
            // Writing follows the version too: 36 bytes before version 101, 36 + 20 = 56 from then
            // on.
            if (version >= 101) {
                spare.PutInt(0, m_nSpare);
                spare.PutDouble(4, m_dSpare1);
                spare.PutDouble(12, m_dSpare2);
                spare.Write(ar);
            }
        } else {
            main.Read(ar);
            m_nRoadFormula = main.GetInt(0);
            m_nMode = main.GetInt(4);
            m_nNUZero = main.GetInt(8);
            m_nBunbo = main.GetInt(12);
            // GetDouble throws on a value that is not finite; the four integers above have then
            // already been replaced.
            m_dGammaW = main.GetDouble(16);
            m_dRegDist = main.GetDouble(24);
            m_nUseRegDist = main.GetInt(32);
            // Reading the spare block from an older file would take 20 bytes that belong to
            // whatever follows. The spare fields keep their present values in that case, so an
            // object being reused needs Init first if they must be blank.
            if (version >= 101) {
                spare.Read(ar);
                m_nSpare = spare.GetInt(0);
                m_dSpare1 = spare.GetDouble(4);
                m_dSpare2 = spare.GetDouble(12);
            }
        }
    });
}
