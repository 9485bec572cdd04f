#pragma once
// CCmdLiquidJudgeCondDlg: the modal "判定条件" of one analysis point at a
// time: the terrain model at the judgement (as surveyed, raised by added
// fill, lowered by a deduction height), a surcharge, the surface depths
// count from, the judgement of deep water levels, the depth limit, the
// corrected-N formula and the resistance formula of diluvial layers, with
// the point's terrain model drawn beside them.
#include "dialogs/liquefaction/CmdLiquidPointDlg.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CCmdLiquidJudgeCondDlg : public CCmdLiquidPointDlg
{
public:
    enum {
        IDD = 5366,
        IDC_NAME = 5016,
        IDC_DEPTH = 5019,
        IDC_NA_D50 = 5331,
        IDC_NA_CLASS = 5332,
        IDC_NA_FORMULA = 5333,
        IDC_NA_GRAVEL = 5334,
        IDC_NA_FIRST = 5335,
        IDC_NA_SECOND = 5336,
        IDC_NA_NOTE = 5337,
        IDC_MODEL_SURVEY = 5367,
        IDC_MODEL_ADD = 5368,
        IDC_MODEL_CUT = 5369,
        IDC_ADD_SOIL = 5370,
        IDC_TOP_LOAD = 5371,
        IDC_DEL_H = 5372,
        IDC_INSPECT_SURFACE = 5373,
        IDC_OVER_JUDGE = 5374,
        IDC_DEL_H_LABEL = 5375,
        IDC_DEL_H_UNIT = 5376,
        IDC_LOAD_UNIT = 5377,
        IDC_WATER_LABEL = 5378,
        IDC_WATER = 5379,
        IDC_WATER_OTHER = 5380,
        IDC_DESIGNATE_DEPTH = 5381,
        IDC_LOAD = 5382,
        IDC_DEPTH_OTHER = 5383,
        IDC_MODEL_PICTURE = 5384,
        IDC_ADD_HEIGHT = 5387,
        IDC_HELP_RL = 5390,
        IDC_DEPTH_SURFACE = 5391,
        IDC_HELP_NA = 5392,
        IDC_PICTURE_SURVEY = 5393,
        IDC_PICTURE_ADD = 5394,
        IDC_PICTURE_CUT = 5395,
        IDC_ALLUVIAL = 5412,
        IDC_DILUVIAL = 5413,
        IDC_DILUVIAL_GROUP = 5414,
        IDC_NA_GROUP = 5429,
        IDC_RL_GROUP = 5430,
        IDC_HELP_FILL = 1118,
        IDC_NOTE_H29 = 1512,
    };
    explicit CCmdLiquidJudgeCondDlg(CWnd* parent = nullptr);
    ~CCmdLiquidJudgeCondDlg() override;

    // The opener's list and selection; the dialog works on a copy of the
    // core's list, whose selected point is this one.
    void SetPrmAnalyzeArray(CPrmAnalyzeArray* points, int selIndex)
    {
        m_pPoints = points;
        m_nSel = selIndex;
    }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnPaint() override;

    void FillPage() override;
    void ReadPage(bool forOk) override;
    bool CheckPage() override;
    bool IsSamePoint(const CPrmAnapack& shown, const CPrmAnapack& core) const override;
    void PrepareCommit(CPrmAnapack& shown) override;
    void OnPageChanged() override;

private:
    void ApplyEnabling();
    void ShowNaTexts(bool byClass);
    void OnEdited(bool enabling);
    void OnDesignateDepth();
    void OnAddSoil();
    bool IsBuilding() const;
    void Show(int id, bool on);
    void Enable(int id, bool on);

    CPrmAnalyzeArray* m_pPoints = nullptr;
    int m_nSel = -1;
    int m_nLastModel = 0;
    bool m_bDesignatedAtFill = false;
    CExpEdit m_name;
    CExpEdit m_delH;
    CExpEdit m_load;
    CExpEdit m_depth;
    CExpStatic m_formula;
    CExpStatic m_gravel;
    CExpStatic m_naFirst;
    CExpStatic m_naSecond;
    CExpStatic m_loadUnit;
    CExpButton m_helpRL;
    CExpButton m_helpNa;
    CExpButton m_helpFill;
};
