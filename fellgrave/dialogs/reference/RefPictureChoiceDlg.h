#pragma once
// CRefPictureChoiceDlg: a modal picture dialog with several pictures of the
// same size in one place, one visible at a time, chosen by radio buttons
// above them (the first is checked and shown at start) or by the opener;
// one "閉じる". CRefCommonImagePosDlg explains the ways of placing a
// background image, CRefPolyUseDlg the ways of editing area coordinates,
// CRefLegendPosDlg the display positions of a legend.
#include "dialogs/CommandDlg.h"

#include <vector>

class CRefPictureChoiceDlg : public CCommandDlg
{
public:
    // A picture: its control, its bitmap and, when the user chooses it, its
    // radio button.
    struct Choice
    {
        int pictureId;
        UINT bitmap;
        int radioId = 0;
        const char16_t* radio = nullptr;
    };
    ~CRefPictureChoiceDlg() override;

    // The index of the picture shown.
    int GetShown() const { return m_nShown; }
    const std::vector<Choice>& Choices() const { return m_choices; }

protected:
    CRefPictureChoiceDlg(UINT idd, const CString& caption, std::vector<Choice> choices, CWnd* parent);

    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    // The picture shown at start.
    virtual int InitialChoice() const { return 0; }

private:
    void Show(int index);

    CString m_caption;
    std::vector<Choice> m_choices;
    int m_nShown = -1;
};

class CRefCommonImagePosDlg : public CRefPictureChoiceDlg
{
public:
    enum { IDD = 5151, IDC_CLICK = 5152, IDC_DRAG = 5153, IDC_MOVE = 5154 };
    explicit CRefCommonImagePosDlg(CWnd* parent = nullptr);
};

class CRefPolyUseDlg : public CRefPictureChoiceDlg
{
public:
    enum { IDD = 5132, IDC_RINGS = 5134, IDC_POINTS = 5135, IDC_COPY = 5136 };
    explicit CRefPolyUseDlg(CWnd* parent = nullptr);
};

class CRefLegendPosDlg : public CRefPictureChoiceDlg
{
public:
    enum { IDD = 5115, IDC_PICTURE_LEGEND = 5275, IDC_PICTURE_NORTH = 5276 };
    explicit CRefLegendPosDlg(CWnd* parent = nullptr);

    // Nonzero: the legend's picture; zero: the north arrow's and scale's.
    void SetPosition(int flag) { m_nPosition = flag; }

protected:
    int InitialChoice() const override { return m_nPosition != 0 ? 0 : 1; }

private:
    int m_nPosition = 1;
};
