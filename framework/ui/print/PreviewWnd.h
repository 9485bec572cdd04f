#pragma once
// The print preview: the job's pages as images, one under the other, with
// a button that prints and one that closes. The window frees itself when
// it is closed.
#include <QImage>
#include <QWidget>

#include <vector>

class CView;

class CPreviewWnd : public QWidget
{
public:
    static CPreviewWnd* Open(CView* view, std::vector<QImage> pages);
    const std::vector<QImage>& Pages() const { return m_pages; }

private:
    CPreviewWnd(CView* view, std::vector<QImage> pages);
    std::vector<QImage> m_pages;
};
