#pragma once
// CMoridokouReferencePage: what the check list's reference pane may show. A
// reference page is a local file in the program's PrnFiles folder: an HTML
// page, or a MIME single-file page (.mht) whose HTML part is shown. Script
// elements are dropped, and nothing outside that folder is ever loaded.
#include <QByteArray>
#include <QString>
#include <QUrl>

class CMoridokouReferencePage
{
public:
    // The HTML of a page file; false (error set) when it cannot be read or
    // holds no HTML.
    static bool Read(const QString& path, QString* html, QString* error);
    // The HTML of a MIME document: the body itself when it is HTML, else
    // the first HTML part of a multipart body; decoded from its transfer
    // encoding and charset. Empty when there is none.
    static QString HtmlOfMime(const QByteArray& mime);
    // The HTML with its script elements taken out.
    static QString WithoutScripts(const QString& html);
    // The local file a link or resource names, when it lies in the folder
    // (after resolving "..", links and the like); empty otherwise.
    static QString LocalFileIn(const QString& folder, const QUrl& url);
};
