#pragma once
// CSheetcraft: the xlsx report library reached through one object. It owns
// the report handle; its sub-objects group the library's functions (start,
// output, page, options, cell) and expose its settings as property members,
// each forwarding to exactly one library function. A property not bound to
// a handle (before Create, after Release) does nothing when written and
// reads as an empty value. The library's error and progress callbacks reach
// the virtual OnError and OnProgress.
#include "outside/ui/sheetcraft/SheetcraftApi.h"

#include <array>
#include <memory>
#include <type_traits>

class CWnd;

// One setting of the library: its put function, its get function (either
// may be absent) and what they are called with.
template <class T, class Bound = SHEETCRAFT_HANDLE> class CXlsxProperty
{
public:
    using Arg = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
    using PutFn = int (*)(Bound, Arg);
    using GetFn = int (*)(Bound, T*);

    CXlsxProperty() = default;
    CXlsxProperty(const CXlsxProperty&) = delete;
    CXlsxProperty& operator=(const CXlsxProperty&) = delete;

    void Bind(PutFn put, GetFn get, Bound bound)
    {
        m_put = put;
        m_get = get;
        m_bound = bound;
    }
    // Writes the setting and hands the value back.
    Arg operator=(Arg value)
    {
        if (m_put)
            m_put(m_bound, value);
        return value;
    }
    operator T() const
    {
        T value {};
        if (m_get)
            m_get(m_bound, &value);
        return value;
    }

private:
    PutFn m_put = nullptr;
    GetFn m_get = nullptr;
    Bound m_bound {};
};

// The base of the sub-objects: the handle they call the library with.
class CXlsxBaseT
{
public:
    virtual ~CXlsxBaseT() = default;
    virtual void Bind(SHEETCRAFT_HANDLE handle) { m_handle = handle; }

protected:
    SHEETCRAFT_HANDLE m_handle = 0;
};

class CXlsxStart : public CXlsxBaseT
{
public:
    int StartFile();
};

class CXlsxOut : public CXlsxBaseT
{
public:
    void Bind(SHEETCRAFT_HANDLE handle) override;
    int DoPrint(const CString& documentName, int first, int last);
    int PreView(int x, int y, int width, int height);

    CXlsxProperty<int> IsPrint;
};

class CXlsxPageAttr : public CXlsxBaseT
{
public:
    void Bind(SHEETCRAFT_HANDLE handle) override;

    CXlsxProperty<int> Center;
    CXlsxProperty<int> PageOrder;
};

class CXlsxPage : public CXlsxBaseT
{
public:
    void Bind(SHEETCRAFT_HANDLE handle) override;
    int PageBegin(const CString& sheet, const CString& pageRange);
    int PageEnd();

    CXlsxPageAttr Attr;
};

class CXlsxOption : public CXlsxBaseT
{
public:
    void Bind(SHEETCRAFT_HANDLE handle) override;
    int SetPrinter(int showDialog, int reserved);

    CXlsxProperty<int> ExcelMode;
    CXlsxProperty<int> DoubleMode;
    // The get of the captions and save names reads into a text buffer of
    // the program, one for each, and gives it.
    CXlsxProperty<const char*> ViewCaption;
    CXlsxProperty<CString> ViewCaptionW;
    CXlsxProperty<int> ViewZoom;
    CXlsxProperty<int> ViewPage;
    CXlsxProperty<int> ScaleMode;
    CXlsxProperty<int> DspInvalidArea;
    CXlsxProperty<int> DspMarginArea;
    CXlsxProperty<int> ProgressDialog;
    CXlsxProperty<int> OverFit;
    CXlsxProperty<int> ViewSaveEnable;
    CXlsxProperty<int> ViewPrintEnable;
    CXlsxProperty<const char*> SaveName;
    CXlsxProperty<CString> SaveNameW;
    CXlsxProperty<int> PrintType;
    CXlsxProperty<int> ViewMinimizeBox;
    CXlsxProperty<const char*> KeyWord;
    CXlsxProperty<CString> KeyWordW;
    CXlsxProperty<int> ViewSaveButtonHide;
    CXlsxProperty<int> ViewPrintButtonHide;
    CXlsxProperty<int> ViewPrevButtonHide;
    CXlsxProperty<int> ViewNextButtonHide;
    CXlsxProperty<int> ViewZoomButtonHide;
    CXlsxProperty<int> ViewCloseButtonHide;
    CXlsxProperty<const char*> DefaultSheet;
    CXlsxProperty<const char*> DefaultCell;
    CXlsxProperty<CString> DefaultCellW;
    CXlsxProperty<const char*> SaveMessage;
    CXlsxProperty<CString> SaveMessageW;
    CXlsxProperty<const char*> DocumentName;
};

class CXlsxPrinter : public CXlsxBaseT
{
public:
    void Bind(SHEETCRAFT_HANDLE handle) override;

    CXlsxProperty<int> PrintQuality;
    CXlsxProperty<int> ColorMode;
    CXlsxProperty<int> Duplex;
    CXlsxProperty<int> Copies;
};

// The cell's value: a text (narrow or wide), a double or a long.
class CXlsxValue
{
public:
    CXlsxValue() = default;
    CXlsxValue(const CXlsxValue&) = delete;
    CXlsxValue& operator=(const CXlsxValue&) = delete;

    void Bind(SHEETCRAFT_HANDLE handle) { m_handle = handle; }
    const char* operator=(const char* text);
    const CString& operator=(const CString& text);
    double operator=(double value);
    long operator=(long value);

private:
    SHEETCRAFT_HANDLE m_handle = 0;
};

// Drawing on the sheet; it has no settings of its own.
class CXlsxCanvas : public CXlsxBaseT
{
};

class CXlsxDrawingT : public CXlsxBaseT
{
public:
    void Bind(SHEETCRAFT_HANDLE handle) override;

    CXlsxProperty<int> LineColor;
    CXlsxProperty<int> LineWeight;
    CXlsxProperty<int> LineStyle;
    CXlsxProperty<int> ArrowTypeS;
    CXlsxProperty<int> ArrowTypeE;
    CXlsxProperty<int> FillColor;
    CXlsxProperty<const char*> FontName;
    CXlsxProperty<CString> FontNameW;
    CXlsxProperty<double> FontPoint;
    CXlsxProperty<int> FontColor;
    CXlsxProperty<int> FontStyle;
    CXlsxProperty<int> FontULine;
    CXlsxProperty<int> TextAnchor;
    CXlsxProperty<int> TextVertical;
    CXlsxProperty<int> TextAlign;
};

// The selected cell's format.
class CXlsxAttr : public CXlsxBaseT
{
public:
    void Bind(SHEETCRAFT_HANDLE handle) override;

    CXlsxProperty<const char*> Format;
    CXlsxProperty<CString> FormatW;
    CXlsxProperty<const char*> FontName;
    CXlsxProperty<CString> FontNameW;
    CXlsxProperty<double> FontPoint;
    CXlsxProperty<int> FontColor;
    CXlsxProperty<int> FontStyle;
    CXlsxProperty<int> FontULine;
    CXlsxProperty<int> Pattern;
    CXlsxProperty<int> ForeColor;
    CXlsxProperty<int> BackColor;
    CXlsxProperty<int> PosHorz;
    CXlsxProperty<int> PosVert;
    CXlsxProperty<int> PosTurn;
    CXlsxProperty<int> OverReturn;
    CXlsxProperty<int> Fit;
    CXlsxProperty<int> Joint;
};

class CXlsxCell : public CXlsxBaseT
{
public:
    void Bind(SHEETCRAFT_HANDLE handle) override;

    CXlsxValue Value;
    CXlsxProperty<double> ColWidth;
    CXlsxProperty<double> RowHeight;
    CXlsxProperty<int> Break;
    CXlsxProperty<int> AttrNo;
    CXlsxCanvas Canvas;
    CXlsxDrawingT Drawing;
    CXlsxAttr Attr;
};

class CSheetcraft
{
public:
    CSheetcraft();
    virtual ~CSheetcraft();
    CSheetcraft(const CSheetcraft&) = delete;
    CSheetcraft& operator=(const CSheetcraft&) = delete;

    virtual void OnError(int) { }
    virtual void OnProgress(int, int, int, int) { }

    // Makes a new report (the old one is released first) and binds every
    // property to it; gives the library's result.
    int Create(CWnd* parent);
    void Release();
    // Selects a keyword's cell; its Value is written next.
    CXlsxCell& Cell(const CString& keyword, int dx, int dy);
    SHEETCRAFT_HANDLE GetHandle() const { return m_handle; }

    CXlsxProperty<const char*> FileName;
    CXlsxProperty<CString> FileNameW;
    CXlsxProperty<int> ErrorNo;
    CXlsxProperty<const char*, CSheetcraft*> ErrorMessage;
    CXlsxProperty<CString, CSheetcraft*> ErrorMessageW;
    CXlsxStart Start;
    CXlsxOut Out;
    CXlsxPage Page;
    CXlsxOption Option;
    CXlsxPrinter Printer;

private:
    static int ReadErrorMessage(CSheetcraft* self, const char** text);
    static int ReadErrorMessageW(CSheetcraft* self, CString* text);
    static void ErrorProc(void* user, int error);
    static void ProgressProc(void* user, int a, int b, int c, int d);
    void BindAll(SHEETCRAFT_HANDLE handle);

    CXlsxCell m_cell;
    SHEETCRAFT_HANDLE m_handle = 0;
    std::unique_ptr<std::array<char, 256>> m_errorBuffer;
    std::unique_ptr<std::array<char16_t, 256>> m_errorBufferW;
};
