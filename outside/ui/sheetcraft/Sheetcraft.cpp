#include "outside/ui/sheetcraft/Sheetcraft.h"

#include "framework/Wnd.h"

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

void CXlsxOption::Bind(SHEETCRAFT_HANDLE handle)
{
    CXlsxBaseT::Bind(handle);
    if (handle) {
        ViewCaption.Bind(SheetcraftOptionPutViewCaption, SheetcraftOptionGetViewCaption, handle);
        ViewCaptionW.Bind(SheetcraftOptionPutViewCaptionW, SheetcraftOptionGetViewCaptionW, handle);
    } else {
        ViewCaption.Bind(nullptr, nullptr, 0);
        ViewCaptionW.Bind(nullptr, nullptr, 0);
    }
}

int CXlsxOption::SetPrinter(int showDialog, int reserved)
{
    return m_handle ? SheetcraftOptionSetPrinter(m_handle, showDialog, reserved) : 0;
}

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

void CXlsxCell::Bind(SHEETCRAFT_HANDLE handle)
{
    CXlsxBaseT::Bind(handle);
    Value.Bind(handle);
}

CSheetcraft::CSheetcraft() = default;

CSheetcraft::~CSheetcraft() { Release(); }

void CSheetcraft::BindAll(SHEETCRAFT_HANDLE handle)
{
    m_cell.Bind(handle);
    Out.Bind(handle);
    Start.Bind(handle);
    Page.Bind(handle);
    Option.Bind(handle);
    if (handle) {
        FileName.Bind(SheetcraftPutFileName, nullptr, handle);
        FileNameW.Bind(SheetcraftPutFileNameW, nullptr, handle);
        ErrorNo.Bind(nullptr, SheetcraftGetErrorNo, handle);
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

int CSheetcraft::Create(CWnd* parent)
{
    Release();
    const int result = SheetcraftCreate(parent, &m_handle);
    if (result != SHEETCRAFT_OK) {
        m_handle = 0;
        return result;
    }
    BindAll(m_handle);
    SheetcraftSetOnErrorProc(m_handle, ErrorProc, this);
    SheetcraftSetOnProgressProc(m_handle, ProgressProc, this);
    return result;
}

void CSheetcraft::Release()
{
    if (m_handle != 0)
        SheetcraftRelease(m_handle);
    m_handle = 0;
    BindAll(0);
}

CXlsxCell& CSheetcraft::Cell(const CString& keyword, int dx, int dy)
{
    if (m_handle)
        SheetcraftCell(m_handle, keyword, dx, dy);
    return m_cell;
}

int CSheetcraft::ReadErrorMessage(CSheetcraft* self, const char** text)
{
    const int result
        = SheetcraftGetErrorMessage(self->m_handle, self->m_errorBuffer.data(), int(self->m_errorBuffer.size()));
    *text = self->m_errorBuffer.data();
    return result;
}

int CSheetcraft::ReadErrorMessageW(CSheetcraft* self, CString* text)
{
    return SheetcraftGetErrorMessageW(self->m_handle, text);
}

void CSheetcraft::ErrorProc(void* user, int error) { static_cast<CSheetcraft*>(user)->OnError(error); }

void CSheetcraft::ProgressProc(void* user, int a, int b, int c, int d)
{
    static_cast<CSheetcraft*>(user)->OnProgress(a, b, c, d);
}
