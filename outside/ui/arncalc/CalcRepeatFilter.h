#pragma once
// CCalcRepeatFilter: which computed circles a repeated-arc result list
// shows: the seismic mode of the list, ranges of the safety factor, the
// required deterrent force, the sliding force and the depth, and whether
// overhanging circles and abnormal values are left out. CCalcRepeatFilter2Dlg
// is the same dialog for the back-calculation: ranges of C with φ = 0, φ
// with C = 0 and the depth. OK writes the entries into the key.
#include "framework/ui/dialog/Dialog.h"

#include <array>

namespace arn {

class CRepeateKey;

class CCalcRepeatFilter : public CDialog
{
public:
    enum {
        IDD = 9022,
        IDC_NORMAL = 9111,
        IDC_SEISMIC = 9112,
        IDC_FILTER = 9113,
        IDC_FS_MIN = 9114,
        IDC_FS_MAX = 9115,
        IDC_BOTH = 9116,
        IDC_OVERHANG = 9117,
        IDC_ABNORMAL = 9118,
        // Check, lower and upper end of the ranges after the first.
        IDC_RANGE = 9120, // + 3 x row
    };
    // The ranges of the dialog, in order.
    enum Range { kFs = 0, kPr = 1, kT = 2, kDepth = 3, kC0 = 4, kFai0 = 5, kRanges = 6 };

    explicit CCalcRepeatFilter(CWnd* parent = nullptr);
    ~CCalcRepeatFilter() override;

    // The key edited (not owned).
    void SetData(CRepeateKey* key) { m_key = key; }
    // The unit system of the site: the units of forces and cohesion.
    void SetSi(bool si) { m_si = si; }

    struct RangeEntry
    {
        bool on = false;
        CString lo, hi;
    };
    // The entries as the key takes them. The Fs range needs both ends from
    // 0 with the lower one first; the other ranges one end at least (a blank
    // end is open), numbers, the lower one first. False with the message
    // otherwise, and the key stays as it was.
    struct Entry
    {
        int quake = 0; // 0 normal, 1 both, 2 seismic
        std::array<RangeEntry, kRanges> range {};
        bool noOverhang = false;
        bool noAbnormal = false;
    };
    static bool Apply(const Entry& entry, CRepeateKey& key, CString& message);
    static Entry FromKey(const CRepeateKey& key);

protected:
    // The ranges this dialog offers.
    virtual std::vector<int> Ranges() const { return {kFs, kPr, kT, kDepth}; }
    virtual bool HasQuake() const { return true; }
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int IdOf(int range, int part) const;

    CRepeateKey* m_key = nullptr;
    bool m_si = true;
};

class CCalcRepeatFilter2Dlg : public CCalcRepeatFilter
{
public:
    explicit CCalcRepeatFilter2Dlg(CWnd* parent = nullptr)
        : CCalcRepeatFilter(parent)
    {
    }

protected:
    std::vector<int> Ranges() const override { return {kC0, kFai0, kDepth}; }
    bool HasQuake() const override { return false; }
};

} // namespace arn
