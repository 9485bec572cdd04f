#pragma once
// The clipboard: text (as Unicode, and in its code-page-932 form for the
// callers that measure or paste the ANSI text) and images, through one
// replaceable object: the system clipboard in the programs, a clipboard in
// memory in tests and batch runs.
#include "framework/String.h"

#include <QImage>

#include <memory>

class CClipboard
{
public:
    virtual ~CClipboard() = default;
    virtual void SetText(const CString& text) = 0;
    virtual BOOL HasText() const = 0;
    virtual CString GetText() const = 0;
    virtual void SetImage(const QImage& image) = 0;
    virtual BOOL HasImage() const = 0;
    virtual QImage GetImage() const = 0;
    // The text in code page 932 (the ANSI text form).
    QByteArray GetAnsiText() const;
    void SetAnsiText(const QByteArray& bytes);
};

// A clipboard that keeps its contents in memory.
class CMemoryClipboard : public CClipboard
{
public:
    void SetText(const CString& text) override
    {
        m_text = text;
        m_hasText = true;
    }
    BOOL HasText() const override { return m_hasText; }
    CString GetText() const override { return m_text; }
    void SetImage(const QImage& image) override { m_image = image; }
    BOOL HasImage() const override { return !m_image.isNull(); }
    QImage GetImage() const override { return m_image; }

private:
    CString m_text;
    bool m_hasText = false;
    QImage m_image;
};

// The clipboard in use (the system's when none was installed).
CClipboard& AfxClipboard();
// Installs a clipboard and returns the previous one (null: the system's).
std::unique_ptr<CClipboard> SetClipboard(std::unique_ptr<CClipboard> clipboard);
