#pragma once
// CNewmarkDialog: the seismic sliding displacement of the case the view
// handed to the Newmark data. The input motions are read from text files
// of two columns (time, acceleration in gal); the conditions are the
// residual strength of the strata, the re-cut of the moved mass and the
// removal of its uplifted slices. 計算 runs the calculation on the case and
// shows the yield coefficient, the displacement and each sliding episode.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

#include <array>
#include <vector>

class CDC;

namespace arn {

class CNewmarkCommon;
class CNewmarkWave;
class ViewInf;

class CNewmarkDialog : public CDialog
{
public:
    enum {
        IDD = 9410,
        IDC_WAVE = 9471,
        IDC_READ = 9472,
        IDC_DELETE = 9473,
        IDC_WAVE_INFO = 9474,
        IDC_RESIDUAL = 9475,
        IDC_RECUT = 9476,
        IDC_UPLIFT = 9477,
        IDC_STRENGTH = 9478,
        IDC_CALC = 9479,
        IDC_RESULT_TEXT = 9480,
        IDC_EPISODES = 9481,
        IDC_TARGET = 9482,
        IDC_PRINT = 9483, // the report of the result, through the case view
    };

    explicit CNewmarkDialog(CWnd* parent = nullptr);
    ~CNewmarkDialog() override;

    void SetNewmarkData(CNewmarkCommon* data) { m_data = data; }
    // The view's drawing context, its transform and the view, redrawn after a calculation.
    void SetDisp(CDC* dc, ViewInf* view, CWnd* wnd);
    bool IsCalculated() const { return m_calculated; }

    struct Entry
    {
        bool residual = false, reCut = false, removeUplift = false;
        std::vector<std::array<CString, 2>> resStrength; // c, φ by stratum
    };
    // Checks the entries into the data, or gives the message and leaves it.
    static bool Apply(const Entry& e, int strata, CNewmarkCommon& data, CString& message);
    // Reads a motion file; its name is the file's name without the folder
    // and extension. False with the reason.
    static bool ReadWaveFile(const CString& path, CNewmarkWave& wave, CString& message);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void FillWaves();
    void ShowWaveInfo();
    void FillStrength();
    void ShowResults();
    void UpdateControls();
    void OnWaveChanged();
    void OnRead();
    void OnDelete();
    void OnCalc();
    Entry ReadEntry();

    CSpread7 m_strength;
    CSpread7 m_episodes;
    CNewmarkCommon* m_data = nullptr;
    CDC* m_dc = nullptr;
    ViewInf* m_viewInf = nullptr;
    CWnd* m_view = nullptr;
    bool m_calculated = false;
};

} // namespace arn
