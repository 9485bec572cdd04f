/*
 * Holds the filters and display switches of the repeated-arc key and moves them through the
 * archive as two 60-byte blocks and a 12-byte tail. In memory each filter is a row with two
 * switches and two bounds; in the file the pairs are split by column. SetFilter fills one row at a
 * time, and Serialize turns rows into columns and back.
 */
#include "model/transfer/QrCmnRepKey.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnRepKey::CQrCmnRepKey() { Init(); }

CQrCmnRepKey& CQrCmnRepKey::operator=(const CQrCmnRepKey& other)
{
    Copy(other);
    return *this;
}

void CQrCmnRepKey::Init()
{
    for (int j = 0; j < FILTER_COUNT; ++j) {
        for (int k = 0; k < 2; ++k) {
            // All switches start at 0 and all bounds blank, so a filter counts as set only after
            // SetFilter.
            m_nSwitch[j][k] = 0;
            m_dBound[j][k] = BLANK_DOUBLE;
        }
    }
    m_nExcludeOverhang = 0;
    m_nExcludeAbnormal = 0;
    m_nDispMode = 0;
}

void CQrCmnRepKey::Copy(const CQrCmnRepKey& other)
{
    for (int j = 0; j < FILTER_COUNT; ++j) {
        for (int k = 0; k < 2; ++k) {
            m_nSwitch[j][k] = other.m_nSwitch[j][k];
            m_dBound[j][k] = other.m_dBound[j][k];
        }
    }
    m_nExcludeOverhang = other.m_nExcludeOverhang;
    m_nExcludeAbnormal = other.m_nExcludeAbnormal;
    m_nDispMode = other.m_nDispMode;
}

void CQrCmnRepKey::SetFilter(int j, int use, int strict, double lower, double upper)
{
    // An index outside the table is ignored without any report, and nothing is changed.
    if (j < 0 || j >= FILTER_COUNT)
        return;
    // Column 0 takes the use switch and the lower bound, column 1 the strict switch and the upper
    // bound; Serialize relies on this split.
    m_nSwitch[j][0] = use;
    m_nSwitch[j][1] = strict;
    m_dBound[j][0] = lower;
    m_dBound[j][1] = upper;
}

void CQrCmnRepKey::SetDisplay(int excludeOverhang, int excludeAbnormal, int dispMode)
{
    m_nExcludeOverhang = excludeOverhang;
    m_nExcludeAbnormal = excludeAbnormal;
    m_nDispMode = dispMode;
}

void CQrCmnRepKey::Serialize(CArchive& ar, int /*version*/)
{
    QrCmnGuard(ar, [&] {
        // One block per column of the pairs: five switches, then five bounds.
        for (int k = 0; k < 2; ++k) {
            CQrCmnBlock block(60);
            if (ar.IsStoring()) {
                for (int j = 0; j < FILTER_COUNT; ++j) {
                    block.PutInt(4 * j, m_nSwitch[j][k]);
                    // The bounds start at 20 because five 4-byte switches come first. For filter 2
                    // the switch is at 8 and the bound at 20 + 16 = 36: use and lower in the first
                    // block, strict and upper in the second. A sixth filter would put its switch
                    // at 20, on top of the first bound.
                    block.PutDouble(20 + 8 * j, m_dBound[j][k]);
                }
                block.Write(ar);
            } else {
                block.Read(ar);
                for (int j = 0; j < FILTER_COUNT; ++j) {
                    m_nSwitch[j][k] = block.GetInt(4 * j);
                    m_dBound[j][k] = block.GetDouble(20 + 8 * j);
                }
            }
        }
        // The tail follows both columns, so it starts 120 bytes into the record, which is 132
        // bytes long in all.
        CQrCmnBlock tail(12);
        if (ar.IsStoring()) {
            tail.PutInt(0, m_nExcludeOverhang);
            tail.PutInt(4, m_nExcludeAbnormal);
            tail.PutInt(8, m_nDispMode);
            tail.Write(ar);
        } else {
            tail.Read(ar);
            m_nExcludeOverhang = tail.GetInt(0);
            m_nExcludeAbnormal = tail.GetInt(4);
            m_nDispMode = tail.GetInt(8);
        }
    });
}
