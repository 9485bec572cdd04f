#pragma once
// The process-wide settings of the slope libraries that a site file sets:
// taken before a load and put back when the load fails, so that a refused or
// damaged file leaves them as they were.
#include <QByteArray>

#include <array>

class COutsideStatics
{
public:
    // The settings as they are now.
    static COutsideStatics Capture();
    // Makes them current again; the document version becomes the current one.
    void Restore() const;
    bool operator==(const COutsideStatics& o) const;

private:
    QByteArray m_records; // unit filter, extension settings, case print switches
    double m_ganmaW = 0, m_galUnit = 0;
    int m_nu0 = 0, m_noU = 0, m_kyMinus = 0;
    std::array<double, 6> m_anchor {};
    double m_regDist = 0, m_regMinimumDist = 0;
    int m_enRegDist = 0;
    int m_fitWtoG = 0, m_hMax = 0, m_si = 0;
    bool m_drawCorrect = true;
};
