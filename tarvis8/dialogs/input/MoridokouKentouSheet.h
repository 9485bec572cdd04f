#pragma once
// The six pages of the embankment check list: importance and performance
// level, stability and deformation under ordinary action, stability under
// rainfall, stability and deformation under earthquake motion, and the
// site's texts. Each page shows its check items and, once the choices
// call for the check, opens the conditions of the check for input.
#include "dialogs/input/KentouSheetBase.h"

#include <array>

// Page 0: importance and performance level.
class CMoridokouKentouSheet1 : public CKentouSheetBase
{
public:
    enum { IDD = 343 };
    explicit CMoridokouKentouSheet1(CWnd* parent = nullptr)
        : CKentouSheetBase(IDD, parent)
    {
    }
    void FillGrid(CSpread7* grid) override;
    void SaveGrid(CSpread7* grid) override;
    int GetPageNo() const override { return 0; }
    void UpdateJudgement() override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnItemClick(long col, long row) override;
    void OnManual() override;
    void OnJudgeChange(long col, long row) override;
};

// Pages 1 to 3: the manual switch opens the judgement cell, whose choice
// then rules; a click on an item saves the page first.
class CMoridokouJudgeSheet : public CKentouSheetBase
{
protected:
    using CKentouSheetBase::CKentouSheetBase;
    void OnItemClick(long col, long row) override;
    void OnManual() override;
    void OnJudgeChange(long col, long row) override;
};

// Page 1: stability under ordinary action.
class CMoridokouKentouSheet2 : public CMoridokouJudgeSheet
{
public:
    enum { IDD = 1021 };
    explicit CMoridokouKentouSheet2(CWnd* parent = nullptr)
        : CMoridokouJudgeSheet(IDD, parent)
    {
    }
    void FillGrid(CSpread7* grid) override;
    void SaveGrid(CSpread7* grid) override;
    int GetPageNo() const override { return 1; }
    void UpdateJudgement() override;
    int GetSelectIndex() const override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
};

// Page 2: deformation under ordinary action, checked by the settlement
// alone or with the lateral displacement.
class CMoridokouKentouSheet3 : public CMoridokouJudgeSheet
{
public:
    enum { IDD = 1022, IDC_GROUP = 1087, IDC_SETTLE_ONLY = 1088, IDC_WITH_LATERAL = 1089 };
    explicit CMoridokouKentouSheet3(CWnd* parent = nullptr);
    void FillGrid(CSpread7* grid) override;
    void SaveGrid(CSpread7* grid) override;
    int GetPageNo() const override { return 2; }
    void UpdateJudgement() override;
    int GetSelectIndex() const override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    void OnRadio(int index);
};

// Page 3: stability under rainfall.
class CMoridokouKentouSheet4 : public CMoridokouJudgeSheet
{
public:
    enum { IDD = 1023 };
    explicit CMoridokouKentouSheet4(CWnd* parent = nullptr)
        : CMoridokouJudgeSheet(IDD, parent)
    {
    }
    void FillGrid(CSpread7* grid) override;
    void SaveGrid(CSpread7* grid) override;
    int GetPageNo() const override { return 3; }
    void UpdateJudgement() override;
    int GetSelectIndex() const override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
};

// Page 4: stability and deformation under earthquake levels 1 and 2, each
// level checked by the safety factor or by the deformation.
class CMoridokouKentouSheet5 : public CKentouSheetBase
{
public:
    enum {
        IDD = 1024,
        IDC_GROUP1 = 1086,
        IDC_GROUP2 = 1087,
        IDC_L1_FS = 1088,
        IDC_L1_DEFORM = 1089,
        IDC_L2_FS = 1090,
        IDC_L2_DEFORM = 1091,
    };
    explicit CMoridokouKentouSheet5(CWnd* parent = nullptr);
    void FillGrid(CSpread7* grid) override;
    void SaveGrid(CSpread7* grid) override;
    int GetPageNo() const override { return 4; }
    void UpdateJudgement() override;
    int GetSelectIndex() const override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnItemClick(long col, long row) override;
    void OnManual() override;
    void OnJudgeChange(long col, long row) override;

private:
    // The level's radio choice: 0 by the safety factor, 1 by the
    // deformation, -1 none.
    int LevelIndex(int level) const;
};

// Page 5: the site's name, route and remarks.
class CMoridokouKentouSheetGenba : public CKentouSheetBase
{
public:
    enum { IDD = 1025 };
    explicit CMoridokouKentouSheetGenba(CWnd* parent = nullptr)
        : CKentouSheetBase(IDD, parent)
    {
    }
    void FillGrid(CSpread7* grid) override;
    void SaveGrid(CSpread7* grid) override;
    int GetPageNo() const override { return 5; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnShowPage(bool show) override;
    void OnItemClick(long, long) override { }
};
