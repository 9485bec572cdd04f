/*
 * Turns a caption's brace markup into HTML, one character or one braced group at a time, for the
 * QLabel behind the control; without such a widget the caption is set unchanged as window text.
 */
#include "outside/ui/vcontrols/V_Label.h"

#include "framework/ui/WidgetPeer.h"

#include <QLabel>

QString CV_Label::RichText(const CString& caption)
{
    const QString text(caption);
    QString out;
    int i = 0;
    while (i < text.size()) {
        if (text[i] == u'{' && i + 1 < text.size() && (text[i + 1] == u'^' || text[i + 1] == u'_')) {
            // "m{^2}" gives "m<sup>2</sup>"; a group with no closing brace is kept as ordinary
            // text.
            const int close = text.indexOf(u'}', i + 2);
            if (close > 0) {
                const char* tag = text[i + 1] == u'^' ? "sup" : "sub";
                out += QStringLiteral("<%1>%2</%1>")
                           .arg(QLatin1String(tag), text.mid(i + 2, close - i - 2).toHtmlEscaped());
                i = close + 1;
                continue;
            }
        }
        out += QString(text[i]).toHtmlEscaped();
        ++i;
    }
    // Done after the escaping, which would otherwise turn the break tags into visible text.
    out.replace(u'\n', QStringLiteral("<br>"));
    return out;
}

void CV_Label::SetCaption(const CString& caption)
{
    m_caption = caption;
    if (auto* label = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(this))) {
        label->setTextFormat(Qt::RichText);
        label->setText(RichText(caption));
        return;
    }
    SetWindowText(caption);
}
