/*
 * Shows a reference page and answers the browser's requests for the files it names. Pages,
 * pictures, style sheets and followed links all pass through LocalFileIn with the pane's folder,
 * so SetFolder must come before Navigate.
 */
#include "dialogs/input/MoridokouReferencePane.h"

#include "dialogs/input/MoridokouReferencePage.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

CMoridokouReferencePane::CMoridokouReferencePane(QWidget* parent)
    : QTextBrowser(parent)
{
    // Links are followed here, within the folder, never by the system.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { OnLink(url); });
}

bool CMoridokouReferencePane::Navigate(const QString& path)
{
    // Cleared first, so that GetPage is empty after a failed call.
    m_page.clear();
    QString html;
    const QString file = CMoridokouReferencePage::LocalFileIn(m_folder, QUrl::fromLocalFile(path));
    if (file.isEmpty() || !CMoridokouReferencePage::Read(file, &html, nullptr)) {
        clear();
        return false;
    }
    // Pictures and style sheets of the page are looked up beside it.
    document()->setBaseUrl(QUrl::fromLocalFile(file));
    // The base URL has to be in place by now, because loadResource resolves the page's relative
    // names against it.
    setHtml(html);
    m_page = file;
    return true;
}

QVariant CMoridokouReferencePane::loadResource(int type, const QUrl& name)
{
    // Other kinds of resource get an empty answer.
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return {};
    const QUrl url = document()->baseUrl().resolved(name);
    const QString file = CMoridokouReferencePage::LocalFileIn(m_folder, url);
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void CMoridokouReferencePane::OnLink(const QUrl& url)
{
    // A bare "#name" link scrolls within the current page and loads nothing.
    if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
        scrollToAnchor(url.fragment());
        return;
    }
    const QString file = CMoridokouReferencePage::LocalFileIn(m_folder, document()->baseUrl().resolved(url));
    const QString suffix = QFileInfo(file).suffix().toLower();
    // Links to other file types, or out of the folder, are ignored and the current page stays.
    if (!file.isEmpty()
        && (suffix == QLatin1String("htm") || suffix == QLatin1String("html") || suffix == QLatin1String("mht")))
        Navigate(file);
}
