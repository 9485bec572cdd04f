#pragma once
// CSheetcraftPreviewDlg: the xlsx report library's preview. The report's
// pages are shown one under the other as they print (each fitted to an A4
// page) at the zoom chosen; "前頁" and "次頁" go to the page before or
// after, "拡大縮小" steps through the zooms, "Excel保存" saves the report
// as a workbook the user names, "印刷" prints it, "閉じる" ends the
// preview.
#include "framework/ui/dialog/Dialog.h"

#include <QImage>

#include <functional>
#include <map>
#include <vector>

class CXlsxWorkbook;
class QLabel;
class QScrollArea;

class CSheetcraftPreviewDlg : public CDialog
{
public:
    enum {
        IDD = 9680,
        IDC_SAVE = 9681,
        IDC_PRINT = 9682,
        IDC_PAGES = 9683,
        IDC_PREV = 9684,
        IDC_NEXT = 9685,
        IDC_ZOOM = 9686
    };

    CSheetcraftPreviewDlg(CXlsxWorkbook& book, CWnd* parent);

    void SetCaption(const CString& caption) { m_caption = caption; }
    // Window place and size in pixels; -1 for x or y centres the window.
    void SetPlacement(int x, int y, int width, int height);
    // Runs the library's printing (printer choice, then the print).
    void SetPrintHandler(std::function<void()> print) { m_print = std::move(print); }
    // File name the save dialog offers first.
    void SetSaveName(const CString& name) { m_saveName = name; }
    // The zoom in per cent.
    void SetZoom(int percent);
    int GetZoom() const { return m_zoom; }
    // Buttons disabled or hidden (save, print, page before and after, zoom,
    // close).
    void EnableButton(int id, bool enable);
    void HideButton(int id, bool hide);
    // The page shown at the top (0-based).
    int GetCurrentPage() const { return m_current; }

    const std::vector<QImage>& PageImages() const { return m_images; }
    // Saves the report where the user chooses; false when cancelled or
    // failed (the failure is told in a message).
    bool OnSave();

    // A band of a report page as an A4 portrait image at 96 dpi.
    static QImage RenderPage(const CXlsxWorkbook& book, int page, int band = 0);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    void ShowZoom();
    void GoTo(int page);

    CXlsxWorkbook& m_book;
    CString m_caption;
    CString m_saveName;
    std::function<void()> m_print;
    std::vector<QImage> m_images;
    std::vector<QLabel*> m_labels; // owned by the page column
    QScrollArea* m_scroll = nullptr; // owned by the dialog
    std::map<int, bool> m_enabled, m_hidden;
    int m_x = -1, m_y = -1, m_width = 1024, m_height = 768;
    int m_zoom = 100;
    int m_current = 0;
};
