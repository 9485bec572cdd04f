/*
 * Lays the page images out as a scrolling column of framed labels, and hands printing back to the
 * view, if it still exists, once the window has closed.
 */
#include "framework/ui/print/PreviewWnd.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/doc/View.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>

CPreviewWnd* CPreviewWnd::Open(CView* view, std::vector<QImage> pages)
{
    auto* wnd = new CPreviewWnd(view, std::move(pages)); // frees itself on close
    wnd->show();
    return wnd;
}

CPreviewWnd::CPreviewWnd(CView* view, std::vector<QImage> pages)
    : QWidget(CWidgetPeer::WidgetOf(view) ? CWidgetPeer::WidgetOf(view)->window() : nullptr, Qt::Window)
    , m_pages(std::move(pages))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf16(u"印刷プレビュー"));
    // Every widget below is owned by this window through its layouts.
    auto* column = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QString::fromUtf16(u"印刷..."), this);
    auto* closeButton = new QPushButton(QString::fromUtf16(u"閉じる"), this);
    buttons->addWidget(print);
    buttons->addWidget(closeButton);
    buttons->addStretch();
    column->addLayout(buttons);
    auto* area = new QScrollArea(this);
    auto* sheet = new QWidget;
    auto* list = new QVBoxLayout(sheet);
    for (const QImage& page : m_pages) {
        auto* label = new QLabel(sheet);
        label->setPixmap(QPixmap::fromImage(page));
        label->setFrameStyle(QFrame::Box);
        list->addWidget(label);
    }
    // The sheet gets its layout and labels first, since the scroll area takes its size from them
    // here; from now on the area owns the sheet.
    area->setWidget(sheet);
    column->addWidget(area);
    resize(800, 900);
    // The view may be gone before the button is clicked; a null view leaves the token empty, which
    // counts as expired.
    std::weak_ptr<const int> life = view ? view->LifeToken() : std::weak_ptr<const int>();
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(print, &QPushButton::clicked, this, [this, view, life] {
        // Closing only schedules the window's deletion, so the captured values can still be read
        // below.
        close();
        if (!life.expired())
            view->OnFilePrint();
    });
}
