#pragma once
// CCalcRepeatFilter: which computed circles a repeated-arc result list
// shows: the state whose safety factor is read, and optionally a range of
// safety factors. OK writes the entries into the key.
#include "framework/ui/dialog/Dialog.h"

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
    };

    explicit CCalcRepeatFilter(CWnd* parent = nullptr);
    ~CCalcRepeatFilter() override;

    // The key edited (not owned).
    void SetData(CRepeateKey* key) { m_key = key; }
    // The unit system of the site; the filter reads only safety factors,
    // which have no unit.
    void SetSi(bool si) { m_si = si; }

    // The entries as the key takes them; false with the message when the
    // range is not two numbers from 0 with the lower one first.
    struct Entry
    {
        int quake = 0;
        bool filter = false;
        CString fsMin, fsMax;
    };
    static bool Apply(const Entry& entry, CRepeateKey& key, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CRepeateKey* m_key = nullptr;
    bool m_si = true;
};

} // namespace arn
