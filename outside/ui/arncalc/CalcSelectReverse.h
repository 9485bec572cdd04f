#pragma once
// CCalcSelectReverse: the settings of the back-calculation over repeated
// arcs, each a modal dialog that answers 1 on OK (0 when cancelled):
//  - the strata to back-calculate ("不明層の設定"): one check per stratum of
//    the active terrain, at least one;
//  - the formula ("計算式の選択"): the formula of the circles, pore
//    pressure, normal or seismic state, the assumed Fs every circle is
//    taken to have and, for Tschebotarioff's form, the ponding elevation;
//  - the strength adopted ("C,φの設定"): solve for C with φ given, or for
//    φ with C given, and the given value.
// OK writes the entries into the arc case or key; the plain Apply functions
// check and take the entries without a window.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "framework/ui/dialog/Dialog.h"

#include <vector>

namespace arn {

class CArcCase;
class CConditionList;
class CRepeateKey;
class CSpStratum;

class CCalcSelectReverse
{
public:
    explicit CCalcSelectReverse(CWnd* parent = nullptr)
        : m_pParent(parent)
    {
    }

    int FumeiSouDlgShow(CArcCase* arcCase, const COwnArray<CSpStratum>* strata, const CConditionList* cl);
    int SelectSikiDlgShow(CRepeateKey* key, CArcCase* arcCase);
    // layers: the names of the strata back-calculated, as the dialog shows them.
    int CFaiDlgShow(CArcCase* arcCase, const COwnArray<CSpStratum>* strata, const CString& layers);

    // The strata entries: at least one marked; false with the message.
    static bool ApplyStrata(const std::vector<int>& marks, CArcCase& arcCase, CString& message);
    // The formula entries: the assumed Fs a number above 0 (empty: not
    // given), the ponding elevation a number (empty: not given).
    struct FormulaEntry
    {
        int formula = -1; // -1 the case's own
        bool porePressure = true;
        bool seismic = false;
        CString assumedFs;
        bool tschebo = false;
        CString level;
    };
    static bool ApplyFormula(const FormulaEntry& entry, CRepeateKey& key, CString& message);
    static FormulaEntry FormulaFromKey(const CRepeateKey& key);
    // The strength entries: solveC (C with φ given) or φ with C given; the
    // given value a number from 0, φ below 90°.
    static bool ApplyCFai(bool solveC, const CString& given, CArcCase& arcCase, CString& message);

private:
    CWnd* m_pParent = nullptr;
};

// The dialogs behind CCalcSelectReverse.
class CFumeiSouDlg : public CDialog
{
public:
    enum { IDD = 9041, IDC_FIRST = 9400 };
    CFumeiSouDlg(CArcCase* arcCase, std::vector<CString> names, CWnd* parent);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CArcCase* m_pArcCase;
    std::vector<CString> m_names;
};

class CSelectSikiDlg : public CDialog
{
public:
    enum {
        IDD = 9042,
        IDC_FORMULA = 9421,
        IDC_PORE = 9422,
        IDC_NORMAL = 9423,
        IDC_SEISMIC = 9424,
        IDC_FS = 9425,
        IDC_TSCHEBO = 9426,
        IDC_LEVEL = 9427,
    };
    CSelectSikiDlg(CRepeateKey* key, CWnd* parent);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void EnableLevel();
    CRepeateKey* m_pKey;
};

class CCFaiDlg : public CDialog
{
public:
    enum { IDD = 9043, IDC_LAYERS = 9431, IDC_SOLVE_C = 9432, IDC_SOLVE_PHI = 9433, IDC_GIVEN = 9434, IDC_UNIT = 9435 };
    CCFaiDlg(CArcCase* arcCase, const CString& layers, CWnd* parent);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowUnit();
    CArcCase* m_pArcCase;
    CString m_layers;
};

} // namespace arn
