#pragma once
// CCalcSafetyRateDlg: the details of one stability result: the case's
// shapes and a table of the set and computed values (Fs, planned Fs, Pr,
// the back-calculated strength and the totals over the slices), normal
// and seismic, and the slice-division and effective-resistance figures.
// The values are computed again on a copy of the case; the case itself is
// never changed. A ponding result takes its slices from the ponding data
// (the level chosen there, rising or falling). A residential-land result
// shows its moments and the slice-division figure alone.
#include "dialogs/result/ResultDetailDlg.h"

#include <memory>

namespace arn {
class CSliceList;
class CTakuchiData;
class CTansuiData;
} // namespace arn

class CCalcSafetyRateDlg : public CResultDetailDlg
{
public:
    enum { IDD = 185 };
    static constexpr int kRows = 13;
    static constexpr int kTakuchiRows = 15;

    explicit CCalcSafetyRateDlg(CWnd* parent = nullptr);
    ~CCalcSafetyRateDlg() override;

    void SetCase(arn::CCase* c, const arn::CConditionList* cl);
    // The ponding data whose chosen level the result is, and whether the
    // level is of the falling phase.
    void SetTansuiData(const arn::CTansuiData* data, bool down);
    // The residential-land data whose active result is shown; it counts
    // only with the residential-land flag.
    void SetTakuchiData(const arn::CTakuchiData* data) { m_pTakuchi = data; }
    // The result is the seepage analysis's under rainfall.
    bool m_bRainfall = false;
    // The result is the residential-land calculation's.
    bool m_bTakuchi = false;

    CResultValueTable MakeValues() const override;
    CString MakeCaption() const override;

    void OnCopyValueTable() override;
    // The residential-land value table on the clipboard; nothing without
    // an active result.
    void CopyTakuchiValueTable();
    // The slice table: the free-groundwater Janbu layout for that formula,
    // the residential-land layout for its result, else the standard one.
    void OnCopySliceInfo() override;
    void CopyTakuchiSliceTable();
    // The figures as a CAD file, in the state the radio buttons choose;
    // the folder and type written become the program's defaults.
    void OnSliceRuCadOutput();
    void DrawFigures(CDC& dc, const CRect& rect) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    CString NormalColumnTitle() const override;
    CString FigureTabTitle() const override;
    bool OffersBothStates() const override;
    bool OffersSliceCad() const override { return !m_bTakuchi; }

private:
    // The slices of the result on a copy of the case: the ponding data's
    // in ponding mode, else the case's own with its ponding levels.
    int MakeSliceList(arn::CCase& work, arn::CSliceList& list) const;
    bool IsTakuchiMode() const { return m_bTakuchi && m_pTakuchi; }
    // A copy of the case as the residential-land result was computed: its
    // Kh, formula and moment centre. False without an active result.
    bool MakeTakuchiCase(arn::CCase& work) const;
    CResultValueTable MakeTakuchiValues() const;

    const arn::CTansuiData* m_pTansui = nullptr;
    const arn::CTakuchiData* m_pTakuchi = nullptr;
    bool m_bTansuiDown = false;
};
