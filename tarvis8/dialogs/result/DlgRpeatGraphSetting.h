#pragma once
// CDlgRpeatGraphSetting: "グラフの設定", the quantities of the repeated-arc
// graph's X axis, Y axis, point size and point colour, and the named styles
// that keep such choices for the program run. OK writes the four codes and
// the chosen style into the key; styles registered or deleted stay either way.
#include "framework/ui/dialog/Dialog.h"

class CComboBox;
class CRepGraphstyleList;

namespace arn {
class CRepeateKey;
}

class CDlgRpeatGraphSetting : public CDialog
{
public:
    enum {
        IDD = 338,
        IDC_STYLE = 1463,
        IDC_ADD = 1025,
        IDC_DELETE = 1026,
        IDC_X = 1461,
        IDC_Y = 1460,
        IDC_SIZE = 1003,
        IDC_COLOR = 1462,
    };
    // The entries of each value list, in order.
    static constexpr int kValueCount = 6;
    static const char16_t* ValueText(int position);
    static int ValueCode(int position);
    // The entry of a code; -1 for a code not offered.
    static int ValuePosition(int code);
    // The style list's entry after the one at `deleted` went, `remaining`
    // being left: the one before, the first, or none (-1).
    static int SelectionAfterDelete(int deleted, int remaining);

    explicit CDlgRpeatGraphSetting(CWnd* parent = nullptr);

    // The key edited and the style list (null: the program's).
    void SetData(arn::CRepeateKey* key, CRepGraphstyleList* styles = nullptr);

    // The style list's entry chosen: the value lists take its codes.
    void OnSelectStyle();
    void OnAdd();
    void OnDelete();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CComboBox* Combo(int id) const;
    // The codes of the four value lists; a list without an entry chosen
    // keeps the key's code.
    void SelectedCodes(int codes[4]) const;
    void ShowCodes(const int codes[4]);

    arn::CRepeateKey* m_pKey = nullptr;
    CRepGraphstyleList* m_pStyles = nullptr;
};
