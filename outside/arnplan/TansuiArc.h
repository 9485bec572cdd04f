#pragma once
// The ponding repeated-arc data of one case: which state (normal or seismic)
// its results are shown for, and whether its calculation dialog is open
// (not stored).
class CArchive;

namespace arn {

class CArcCase;

class CTansuiArc
{
public:
    int GetQuake() const { return m_nQuake; }
    void SetQuake(int q) { m_nQuake = q ? 1 : 0; }
    bool IsDlgOpen() const { return m_bDlgOpen; }
    void SetDlgOpen(bool on) { m_bDlgOpen = on; }
    // Files before the ponding arc kept its state took it from the arc case.
    void TakeOverArcCase(const CArcCase& arcCase);

    void Serialize(CArchive& ar);

private:
    int m_nQuake = 0;
    bool m_bDlgOpen = false;
};

} // namespace arn
