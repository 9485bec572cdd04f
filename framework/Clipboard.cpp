/*
 * Gives the programs one clipboard, either an installed replacement or the system's. AfxClipboard
 * chooses between them at each call, and the system one in turn chooses between Qt's clipboard and
 * a memory fallback. The code page 932 functions are built on GetText and SetText, so they work
 * with whichever is in use.
 */
#include "framework/Clipboard.h"

#include "framework/CodePage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The system clipboard; without a Qt application it keeps to memory.
class SystemClipboard : public CClipboard
{
public:
    void SetText(const CString& text) override
    {
        // The choice is made anew at each call. Text stored before the Qt application exists stays
        // in the fallback and is not carried over to the system clipboard.
        if (QClipboard* c = Board())
            c->setText(text);
        else
            m_fallback.SetText(text);
    }
    BOOL HasText() const override
    {
        QClipboard* c = Board();
        return c ? (c->mimeData() && c->mimeData()->hasText()) : m_fallback.HasText();
    }
    CString GetText() const override
    {
        QClipboard* c = Board();
        return c ? CString(c->text()) : m_fallback.GetText();
    }
    void SetImage(const QImage& image) override
    {
        if (QClipboard* c = Board())
            c->setImage(image);
        else
            m_fallback.SetImage(image);
    }
    BOOL HasImage() const override
    {
        QClipboard* c = Board();
        return c ? (c->mimeData() && c->mimeData()->hasImage()) : m_fallback.HasImage();
    }
    QImage GetImage() const override
    {
        QClipboard* c = Board();
        return c ? c->image() : m_fallback.GetImage();
    }

private:
    static QClipboard* Board()
    {
        // QClipboard needs a QGuiApplication; under a plain QCoreApplication, or with no
        // application at all, the cast gives null and the fallback serves.
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    }
    CMemoryClipboard m_fallback;
};

std::unique_ptr<CClipboard>& Installed()
{
    static std::unique_ptr<CClipboard> c;
    return c;
}

} // namespace

QByteArray CClipboard::GetAnsiText() const { return HasText() ? fw::ToCP932(GetText()) : QByteArray(); }

void CClipboard::SetAnsiText(const QByteArray& bytes) { SetText(CString(fw::FromCP932(bytes))); }

CClipboard& AfxClipboard()
{
    static SystemClipboard system;
    // The reference to an installed clipboard lasts only as long as that object, so fetch it again
    // after SetClipboard.
    return Installed() ? *Installed() : static_cast<CClipboard&>(system);
}

// Takes ownership of the new clipboard and passes the previous one to the caller. Null brings the
// system clipboard back; a null result means it was in use before.
std::unique_ptr<CClipboard> SetClipboard(std::unique_ptr<CClipboard> clipboard)
{
    std::unique_ptr<CClipboard> old = std::move(Installed());
    Installed() = std::move(clipboard);
    return old;
}
