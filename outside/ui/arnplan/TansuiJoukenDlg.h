#pragma once
// CTansuiJoukenDlg: the conditions of the ponded-slope calculation: the
// method, whether the seismic state is computed and its design horizontal
// seismic coefficients of the rising and the falling phase, the planned
// safety factors, and the water-level table (highest, A, B, C, lowest) with the
// levels the rising and falling phases stop at, their pitches and the
// residual ratio below each falling level. OK checks every value before
// the ponding data takes them.
#include "framework/ui/dialog/Dialog.h"
#include "outside/arnplan/TansuiData.h"

#include <array>

namespace arn {

class CTansuiArc;

class CTansuiJoukenDlg : public CDialog
{
public:
    enum {
        IDD = 9405,
        IDC_METHOD = 9451,
        IDC_QUAKE = 9452,
        IDC_PFS_N = 9453,
        IDC_PFS_Q = 9454,
        IDC_KH_UP = 9455,
        IDC_KH_DOWN = 9456,
        // Row r, column k: IDC_TABLE + 10 r + k (level, rising stop, rising
        // pitch, falling stop, falling pitch, residual ratio, drained).
        IDC_TABLE = 9500,
    };
    static constexpr int kColumns = 7;

    explicit CTansuiJoukenDlg(CWnd* parent = nullptr);
    ~CTansuiJoukenDlg() override;

    // The ponding data edited; new conditions open with the planned safety
    // factors of the case c where it has them.
    void SetData(CTansuiData* data, const CCase* c = nullptr)
    {
        m_pData = data;
        m_pCase = c;
    }

    // The entries as typed; Apply checks them into the data or gives the
    // first fault and leaves the data as it was.
    struct Entry
    {
        int method = 0;
        bool quake = false;
        CString pfsN, pfsQ;
        CString khUp, khDown;
        struct Row
        {
            CString wl, upP, downP, rest;
            bool upSel = false, downSel = false, drained = false;
        };
        std::array<Row, CTansuiData::kRows> rows;
    };
    static bool Apply(const Entry& e, CTansuiData& data, CString& message);
    static CString MethodText(int method);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    Entry ReadEntry() const;

    CTansuiData* m_pData = nullptr;
    const CCase* m_pCase = nullptr;
};

// The ponding conditions of the ponded arc in the dialog above, new ones
// with the planned safety factors of the case c (none: the ponded arc's
// case); 1 when they were confirmed.
int ShowTansuiJoukenDlg(CTansuiArc& ponded, CWnd* parent = nullptr, const CCase* c = nullptr);

} // namespace arn
