/*
 * Gives the handle-based Sheetcraft functions an object face: methods forward to them, and
 * properties are bound to put and get functions so that assigning or reading one becomes a library
 * call. CSheetcraft owns the handle. Create obtains it and BindAll passes it down to the member
 * objects; Release gives it back and binds everything to 0 again. Text reads go through buffers
 * kept here, so what they return is tied to those buffers.
 */
#include "outside/ui/sheetcraft/Sheetcraft.h"

#include "framework/Wnd.h"

#include <QString>

#include <algorithm>

// The handle is passed on as it is, even when 0, and the library's result is returned unchanged.
int CXlsxStart::StartFile() { return SheetcraftStartFile(m_handle); }

int CXlsxOut::DoPrint(const CString& documentName, int first, int last)
{
    return SheetcraftOutDoPrint(m_handle, documentName, first, last);
}

int CXlsxOut::PreView(int x, int y, int width, int height)
{
    return SheetcraftOutPreView(m_handle, x, y, width, height);
}

int CXlsxPage::PageBegin(const CString& sheet, const CString& pageRange)
{
    return SheetcraftPageBegin(m_handle, sheet, pageRange);
}

int CXlsxPage::PageEnd() { return SheetcraftPageEnd(m_handle); }

// Binds a property to its library functions while there is a handle, and
// unbinds it without one.
#define SHEETCRAFT_BIND(property, put, get) property.Bind(handle ? put : nullptr, handle ? get : nullptr, handle)
// The function names are pasted together from group and property: (Attr, Fit) gives
// SheetcraftAttrPutFit. An empty group, as in CXlsxCell::Bind, gives names such as
// SheetcraftPutColWidth. A new property therefore needs library functions that match this pattern.
#define SHEETCRAFT_BIND_P(group, name) SHEETCRAFT_BIND(name, Sheetcraft##group##Put##name, nullptr)
// For properties that can also be read; the P form above passes a null get.
#define SHEETCRAFT_BIND_PG(group, name)                                                                                \
    SHEETCRAFT_BIND(name, Sheetcraft##group##Put##name, Sheetcraft##group##Get##name)

namespace {

// The program's text buffers that the gets of the captions and save names
// give.
struct SheetcraftTextBuffers
{
    std::array<char, 1024> viewCaption {};
    std::array<char, 1024> saveName {};
    CString viewCaptionW;
    CString saveNameW;
};

// One set of buffers serves the whole process, shared by all CSheetcraft objects.
SheetcraftTextBuffers& TheSheetcraftTextBuffers()
{
    static SheetcraftTextBuffers buffers;
    return buffers;
}

// Adapts the library's get, which fills a caller's buffer, to the form a property get needs, which
// hands back a pointer. The pointer leads into the shared buffer, so the next read of this
// caption, or the next CXlsxOption::Bind, changes the text behind it. Copy the text to keep it.
int SheetcraftReadViewCaption(SHEETCRAFT_HANDLE handle, const char** text)
{
    auto& b = TheSheetcraftTextBuffers().viewCaption;
    const int result = SheetcraftOptionGetViewCaption(handle, b.data(), int(b.size()));
    *text = b.data();
    return result;
}

int SheetcraftReadSaveName(SHEETCRAFT_HANDLE handle, const char** text)
{
    auto& b = TheSheetcraftTextBuffers().saveName;
    const int result = SheetcraftOptionGetSaveName(handle, b.data(), int(b.size()));
    *text = b.data();
    return result;
}

// The wide form hands out a CString of its own instead of a pointer into a buffer.
int SheetcraftReadViewCaptionW(SHEETCRAFT_HANDLE handle, CString* text)
{
    CString& b = TheSheetcraftTextBuffers().viewCaptionW;
    const int result = SheetcraftOptionGetViewCaptionW(handle, &b);
    *text = b;
    return result;
}

int SheetcraftReadSaveNameW(SHEETCRAFT_HANDLE handle, CString* text)
{
    CString& b = TheSheetcraftTextBuffers().saveNameW;
    const int result = SheetcraftOptionGetSaveNameW(handle, &b);
    *text = b;
    return result;
}

} // namespace

void CXlsxOut::Bind(SHEETCRAFT_HANDLE handle)
{
    CXlsxBaseT::Bind(handle);
    // Read only: there is no put function to bind.
    SHEETCRAFT_BIND(IsPrint, nullptr, SheetcraftOutGetIsPrint);
}

void CXlsxPageAttr::Bind(SHEETCRAFT_HANDLE handle)
{
    CXlsxBaseT::Bind(handle);
    SHEETCRAFT_BIND_P(PageAttr, Center);
    SHEETCRAFT_BIND_P(PageAttr, PageOrder);
}

void CXlsxPage::Bind(SHEETCRAFT_HANDLE handle)
{
    CXlsxBaseT::Bind(handle);
    // Nested objects keep their own binding, so the handle has to be passed on to them here;
    // without this the page attributes would stay bound to the previous handle.
    Attr.Bind(handle);
}

void CXlsxOption::Bind(SHEETCRAFT_HANDLE handle)
{
    CXlsxBaseT::Bind(handle);
    SheetcraftTextBuffers& buffers = TheSheetcraftTextBuffers();
    // Texts read under an earlier handle are wiped first. This also happens on Release, which
    // binds to 0.
    buffers.viewCaption.fill(0);
    buffers.saveName.fill(0);
    buffers.viewCaptionW.Empty();
    buffers.saveNameW.Empty();
    SHEETCRAFT_BIND_PG(Option, ExcelMode);
    SHEETCRAFT_BIND_PG(Option, DoubleMode);
    // The names are spelled out because the get is the local adapter, which the pasting macros
    // would not find.
    SHEETCRAFT_BIND(ViewCaption, SheetcraftOptionPutViewCaption, SheetcraftReadViewCaption);
    SHEETCRAFT_BIND(ViewCaptionW, SheetcraftOptionPutViewCaptionW, SheetcraftReadViewCaptionW);
    SHEETCRAFT_BIND_PG(Option, ViewZoom);
    SHEETCRAFT_BIND_PG(Option, ViewPage);
    SHEETCRAFT_BIND_PG(Option, ScaleMode);
    SHEETCRAFT_BIND_PG(Option, DspInvalidArea);
    SHEETCRAFT_BIND_PG(Option, DspMarginArea);
    SHEETCRAFT_BIND_PG(Option, ProgressDialog);
    SHEETCRAFT_BIND_PG(Option, OverFit);
    SHEETCRAFT_BIND_PG(Option, ViewSaveEnable);
    SHEETCRAFT_BIND_PG(Option, ViewPrintEnable);
    SHEETCRAFT_BIND(SaveName, SheetcraftOptionPutSaveName, SheetcraftReadSaveName);
    SHEETCRAFT_BIND(SaveNameW, SheetcraftOptionPutSaveNameW, SheetcraftReadSaveNameW);
    SHEETCRAFT_BIND_PG(Option, PrintType);
    SHEETCRAFT_BIND_PG(Option, ViewMinimizeBox);
    SHEETCRAFT_BIND_P(Option, KeyWord);
    SHEETCRAFT_BIND_P(Option, KeyWordW);
    SHEETCRAFT_BIND_PG(Option, ViewSaveButtonHide);
    SHEETCRAFT_BIND_PG(Option, ViewPrintButtonHide);
    SHEETCRAFT_BIND_PG(Option, ViewPrevButtonHide);
    SHEETCRAFT_BIND_PG(Option, ViewNextButtonHide);
    SHEETCRAFT_BIND_PG(Option, ViewZoomButtonHide);
    SHEETCRAFT_BIND_PG(Option, ViewCloseButtonHide);
    SHEETCRAFT_BIND_P(Option, DefaultSheet);
    SHEETCRAFT_BIND_P(Option, DefaultCell);
    SHEETCRAFT_BIND_P(Option, DefaultCellW);
    SHEETCRAFT_BIND_P(Option, SaveMessage);
    SHEETCRAFT_BIND_P(Option, SaveMessageW);
    SHEETCRAFT_BIND_P(Option, DocumentName);
}

void CXlsxPrinter::Bind(SHEETCRAFT_HANDLE handle)
{
    CXlsxBaseT::Bind(handle);
    SHEETCRAFT_BIND_PG(Printer, PrintQuality);
    SHEETCRAFT_BIND_PG(Printer, ColorMode);
    SHEETCRAFT_BIND_PG(Printer, Duplex);
    SHEETCRAFT_BIND_P(Printer, Copies);
}

void CXlsxDrawingT::Bind(SHEETCRAFT_HANDLE handle)
{
    CXlsxBaseT::Bind(handle);
    SHEETCRAFT_BIND_P(Drawing, LineColor);
    SHEETCRAFT_BIND_P(Drawing, LineWeight);
    SHEETCRAFT_BIND_P(Drawing, LineStyle);
    SHEETCRAFT_BIND_P(Drawing, ArrowTypeS);
    SHEETCRAFT_BIND_P(Drawing, ArrowTypeE);
    SHEETCRAFT_BIND_P(Drawing, FillColor);
    SHEETCRAFT_BIND_P(Drawing, FontName);
    SHEETCRAFT_BIND_P(Drawing, FontNameW);
    SHEETCRAFT_BIND_P(Drawing, FontPoint);
    SHEETCRAFT_BIND_P(Drawing, FontColor);
    SHEETCRAFT_BIND_P(Drawing, FontStyle);
    SHEETCRAFT_BIND_P(Drawing, FontULine);
    SHEETCRAFT_BIND_P(Drawing, TextAnchor);
    SHEETCRAFT_BIND_P(Drawing, TextVertical);
    SHEETCRAFT_BIND_P(Drawing, TextAlign);
}

void CXlsxAttr::Bind(SHEETCRAFT_HANDLE handle)
{
    CXlsxBaseT::Bind(handle);
    SHEETCRAFT_BIND_P(Attr, Format);
    SHEETCRAFT_BIND_P(Attr, FormatW);
    SHEETCRAFT_BIND_P(Attr, FontName);
    SHEETCRAFT_BIND_P(Attr, FontNameW);
    SHEETCRAFT_BIND_P(Attr, FontPoint);
    SHEETCRAFT_BIND_P(Attr, FontColor);
    SHEETCRAFT_BIND_P(Attr, FontStyle);
    SHEETCRAFT_BIND_P(Attr, FontULine);
    SHEETCRAFT_BIND_P(Attr, Pattern);
    SHEETCRAFT_BIND_P(Attr, ForeColor);
    SHEETCRAFT_BIND_P(Attr, BackColor);
    SHEETCRAFT_BIND_P(Attr, PosHorz);
    SHEETCRAFT_BIND_P(Attr, PosVert);
    SHEETCRAFT_BIND_P(Attr, PosTurn);
    SHEETCRAFT_BIND_P(Attr, OverReturn);
    SHEETCRAFT_BIND_P(Attr, Fit);
    SHEETCRAFT_BIND_P(Attr, Joint);
}

// Without a handle nothing is called and the result is 0.
int CXlsxOption::SetPrinter(int showDialog, int reserved)
{
    return m_handle ? SheetcraftOptionSetPrinter(m_handle, showDialog, reserved) : 0;
}

// The assignments to a value return the operand and not the object, so in a chain such as a = b =
// 5.0 the plain number is passed on to the left. Without a handle the value is dropped silently.
// The argument's type picks the library function, so a double and a long take different paths.
const char* CXlsxValue::operator=(const char* text)
{
    if (m_handle)
        SheetcraftPutValueString(m_handle, text);
    return text;
}

const CString& CXlsxValue::operator=(const CString& text)
{
    if (m_handle)
        SheetcraftPutValueStringW(m_handle, text);
    return text;
}

double CXlsxValue::operator=(double value)
{
    if (m_handle)
        SheetcraftPutValueDouble(m_handle, value);
    return value;
}

long CXlsxValue::operator=(long value)
{
    if (m_handle)
        SheetcraftPutValueLong(m_handle, value);
    return value;
}

// Besides its own properties a cell passes the handle to its value, canvas, drawing and attribute
// objects; a member added to the cell needs its line here too.
void CXlsxCell::Bind(SHEETCRAFT_HANDLE handle)
{
    CXlsxBaseT::Bind(handle);
    Value.Bind(handle);
    SHEETCRAFT_BIND_P(, ColWidth);
    SHEETCRAFT_BIND_P(, RowHeight);
    SHEETCRAFT_BIND_P(, Break);
    // The one property bound directly here that can also be read back.
    SHEETCRAFT_BIND_PG(, AttrNo);
    Canvas.Bind(handle);
    Drawing.Bind(handle);
    Attr.Bind(handle);
}

CSheetcraft::CSheetcraft()
    : m_errorBuffer(std::make_unique<std::array<char, 256>>())
    , m_errorBufferW(std::make_unique<std::array<char16_t, 256>>())
{
}

CSheetcraft::~CSheetcraft() { Release(); }

// Also used with 0 to detach everything, so a new member object must be added here to be both
// bound and unbound.
void CSheetcraft::BindAll(SHEETCRAFT_HANDLE handle)
{
    m_cell.Bind(handle);
    Out.Bind(handle);
    Start.Bind(handle);
    Page.Bind(handle);
    Option.Bind(handle);
    Printer.Bind(handle);
    if (handle) {
        FileName.Bind(SheetcraftPutFileName, nullptr, handle);
        FileNameW.Bind(SheetcraftPutFileNameW, nullptr, handle);
        ErrorNo.Bind(nullptr, SheetcraftGetErrorNo, handle);
        // The message properties are bound to this object and not to the handle, because their
        // gets need its buffers as well. That ties them to this object's address, and it is why
        // this part does without the macros, which pass the handle.
        ErrorMessage.Bind(nullptr, ReadErrorMessage, this);
        ErrorMessageW.Bind(nullptr, ReadErrorMessageW, this);
    } else {
        FileName.Bind(nullptr, nullptr, 0);
        FileNameW.Bind(nullptr, nullptr, 0);
        ErrorNo.Bind(nullptr, nullptr, 0);
        ErrorMessage.Bind(nullptr, nullptr, nullptr);
        ErrorMessageW.Bind(nullptr, nullptr, nullptr);
    }
}

// Can be called again on a live object: the old handle is released first. On failure the handle is
// 0 and the properties stay unbound, as Release left them.
int CSheetcraft::Create(CWnd* parent)
{
    Release();
    const int result = SheetcraftCreate(parent, &m_handle);
    if (result != SHEETCRAFT_OK) {
        m_handle = 0;
        return result;
    }
    BindAll(m_handle);
    // The library gets this object's address for its callbacks, so the object must stay in place
    // while the handle is alive.
    SheetcraftSetOnErrorProc(m_handle, ErrorProc, this);
    SheetcraftSetOnProgressProc(m_handle, ProgressProc, this);
    return result;
}

void CSheetcraft::Release()
{
    if (m_handle != 0)
        SheetcraftRelease(m_handle);
    m_handle = 0;
    // Runs even when there was no handle, so Release can be repeated and always ends with unbound
    // properties.
    BindAll(0);
}

// Returns the same m_cell each time, so a reference kept from an earlier call is not a separate
// cell. Without a handle it is still returned, but unbound, and writes to its Value do nothing.
CXlsxCell& CSheetcraft::Cell(const CString& keyword, int dx, int dy)
{
    if (m_handle)
        SheetcraftCell(m_handle, keyword, dx, dy);
    return m_cell;
}

// The returned pointer leads into this object's own buffer: the next read overwrites it, and it
// ends with the object.
int CSheetcraft::ReadErrorMessage(CSheetcraft* self, const char** text)
{
    std::array<char, 256>& b = *self->m_errorBuffer;
    const int result = SheetcraftGetErrorMessage(self->m_handle, b.data(), int(b.size()));
    *text = b.data();
    return result;
}

int CSheetcraft::ReadErrorMessageW(CSheetcraft* self, CString* text)
{
    std::array<char16_t, 256>& b = *self->m_errorBufferW;
    CString message;
    const int result = SheetcraftGetErrorMessageW(self->m_handle, &message);
    // Keeps at most 255 UTF-16 units, leaving room for the terminator. A message of 300 units is
    // cut to 255 and the zero goes to index 255; an empty one puts it at index 0.
    const QString q = message.ToQString().left(int(b.size()) - 1);
    std::copy(q.utf16(), q.utf16() + q.size(), b.begin());
    b[size_t(q.size())] = 0;
    *text = CString(QString::fromUtf16(b.data()));
    return result;
}

// The library calls back through a plain function pointer; user is the object that Create
// registered, which leads back to its OnError.
void CSheetcraft::ErrorProc(void* user, int error) { static_cast<CSheetcraft*>(user)->OnError(error); }

// The four numbers are passed through to OnProgress in the same order.
void CSheetcraft::ProgressProc(void* user, int a, int b, int c, int d)
{
    static_cast<CSheetcraft*>(user)->OnProgress(a, b, c, d);
}

#undef SHEETCRAFT_BIND_PG
#undef SHEETCRAFT_BIND_P
#undef SHEETCRAFT_BIND
