#pragma once
// CMoridokouReferencePane: the check list's reference pane. It shows the
// reference pages of the PrnFiles folder and follows their links within
// that folder; it runs no script and loads nothing from elsewhere, neither
// a page nor a picture or style sheet.
#include <QTextBrowser>

class CMoridokouReferencePane : public QTextBrowser
{
public:
    explicit CMoridokouReferencePane(QWidget* parent = nullptr);

    // The folder the pane may load from.
    void SetFolder(const QString& folder) { m_folder = folder; }
    // Shows a page file; a page that cannot be shown empties the pane.
    // False when it was not shown.
    bool Navigate(const QString& path);
    const QString& GetPage() const { return m_page; }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void OnLink(const QUrl& url);

    QString m_folder;
    QString m_page;
};
