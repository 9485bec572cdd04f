/*
 * Lays blocks of forms onto pages and later draws those pages. A layout runs from SetStart through
 * SetPage, with SetReturn for page breaks, to SetEnd; blocks asked for outside that span are
 * refused with an error entry. LayBlock picks the page and Place turns a block into page items.
 * m_nPosition and m_nPageLength are zero or negative, as y grows upwards, so the code compares
 * their absolute values. m_pCurPage is the page being filled during layout and the page last drawn
 * once DrawPage runs.
 */
#include "outside/printlayout/InsAll3.h"

#include "framework/DC.h"
#include "framework/DevMode.h"
#include "framework/Path.h"
#include "outside/printlayout/FormDraw.h"
#include "outside/printlayout/FormReader.h"

#include <QStringList>

#include <QStringList>

#include <algorithm>
#include <cstdlib>

CInsAll3::CInsAll3() = default;
CInsAll3::~CInsAll3() = default;

// The number printed on the first page; later ones count on from it, so with 5 the third page
// shows 7. Zero or less prints no numbers.
void CInsAll3::SetPrintPageNum(int first) { m_nPrintPageNum = first; }
void CInsAll3::SetSoejiFlag(int flag) { m_nSoeji = flag; }

bool CInsAll3::BeginPrinting()
{
    // Just one run can be open; a second begin fails until EndPrinting.
    if (m_bRunOpen)
        return false;
    m_bRunOpen = true;
    return true;
}

void CInsAll3::EndPrinting()
{
    m_bRunOpen = false;
    // Only forgets the DC. Its saved state is restored by DeleteGraphDC or OnPrintEnd, which have
    // to come before this.
    m_pGraphDC = nullptr;
}

// Pages count from 1; 0 and numbers past the end give null.
CLayoutPage* CInsAll3::GetPage(int page)
{
    if (page < 1 || page > int(m_pages.size()))
        return nullptr;
    return m_pages[size_t(page - 1)].get();
}

const CLayoutPage* CInsAll3::GetPage(int page) const
{
    if (page < 1 || page > int(m_pages.size()))
        return nullptr;
    return m_pages[size_t(page - 1)].get();
}

// --- Layout -------------------------------------------------------------

void CInsAll3::SetStart(CStringArray* values, const CString& folder)
{
    // The array is kept by pointer and read as each block is laid. The caller can refill it
    // between SetPage calls, but must keep it alive until SetEnd.
    m_pValues = values;
    m_folder = folder;
    m_forms.clear();
    m_pages.clear();
    m_pending.clear();
    m_errors.clear();
    m_bStarted = true;
    m_bEnded = false;
    m_pages.push_back(std::make_unique<CLayoutPage>());
    m_pCurPage = m_pages.back().get();
    m_nPage = 1;
    ResetEmptyPageGeometry();
}

void CInsAll3::SetSpace(int eachPage, int nextPage)
{
    m_spaceEach = eachPage;
    m_spaceNext = nextPage;
    // A page with nothing on it yet gets its start position worked out again, so that the new
    // spacing counts at once. A page already begun keeps its position.
    if (m_bStarted && !m_bEnded && m_pCurPage && m_pCurPage->IsEmpty())
        ResetEmptyPageGeometry();
}

std::shared_ptr<const CForm> CInsAll3::Form(const CString& name)
{
    auto it = m_forms.find(name);
    if (it != m_forms.end())
        return it->second;
    CString error;
    std::shared_ptr<const CForm> form;
    // Only a bare file name is accepted, so forms come from m_folder itself and not from a folder
    // above or below it.
    if (name.IsEmpty() || name.Find(u'/') >= 0 || name.Find(u'\\') >= 0 || name == ".." || name == ".") {
        error = CString("not a form file name: \"") + name + CString("\"");
    } else {
        CString folder = m_folder;
        if (!folder.IsEmpty() && folder.Right(1) != "\\" && folder.Right(1) != "/")
            folder += u'/';
        form = ReadFormFile(folder + name, &error);
    }
    if (!form)
        m_errors.push_back(error);
    // A failed read is remembered as null too, so a form used for many rows is read, and its error
    // reported, once per layout.
    m_forms.emplace(name, form);
    return form;
}

// Gives one text per entry of the block's slotList, in that order: for the list {7, 3}, texts[0]
// is value 7 and texts[1] value 3. A slot beyond the array leaves its text empty. The texts belong
// to the laid block, so later changes to the array don't reach it.
std::vector<CString> CInsAll3::CopyTexts(const CFormBlock& block) const
{
    std::vector<CString> texts(block.slotList.size());
    if (m_pValues) {
        const int n = m_pValues->GetSize();
        for (size_t i = 0; i < block.slotList.size(); ++i) {
            if (block.slotList[i] < n)
                texts[i] = m_pValues->GetAt(block.slotList[i]);
        }
    }
    return texts;
}

void CInsAll3::SetPage(const CString& formName, int flag, const CString& blocks)
{
    if (!m_bStarted || m_bEnded) {
        m_errors.push_back(CString("block laid outside a layout: ") + formName + CString(" ") + blocks);
        return;
    }
    const std::shared_ptr<const CForm> form = Form(formName);
    if (!form)
        return;
    const QStringList names = blocks.ToQString().split(u',');
    for (const QString& n : names) {
        CString name = CString(n.trimmed());
        const int index = name.IsEmpty() ? -1 : form->FindBlock(name);
        if (index < 0) {
            m_errors.push_back(CString("no block \"") + name + CString("\" in ") + formName);
            // A wrong or empty name is reported and skipped; the other names in the list are still
            // laid.
            continue;
        }
        LayBlock(form, index, flag);
    }
}

// Gives twips, or 0 for an unknown form or block. A form that can't be read adds to the errors
// here as well.
int CInsAll3::GetBlockHeight(const CString& formName, const CString& block)
{
    const std::shared_ptr<const CForm> form = Form(formName);
    const int index = form ? form->FindBlock(block) : -1;
    return index < 0 ? 0 : form->blocks[size_t(index)].heightTwips;
}

void CInsAll3::ResetEmptyPageGeometry()
{
    // An empty page takes the paper of the page before it until its first
    // block says otherwise, so that the space left can be asked at once.
    CLayoutPage& page = *m_pCurPage;
    const CLayoutPage* prev = m_pages.size() >= 2 ? m_pages[m_pages.size() - 2].get() : nullptr;
    if (prev) {
        page.m_nPaper = prev->m_nPaper;
        page.m_nOrientation = prev->m_nOrientation;
        std::copy(std::begin(prev->m_margins), std::end(prev->m_margins), std::begin(page.m_margins));
    }
    const int length = page.PaperHeight() - MmToTwips(page.m_margins[1]) - MmToTwips(page.m_margins[3]);
    // With a paper height of 297 mm and margins of 10 mm above and below, 277 mm remain, stored as
    // a negative length. Margins larger than the paper give 0.
    m_nPageLength = -std::max(0, length);
    m_nPosition = -std::min(std::max(0, TopSpace()), std::max(0, length));
}

// Sets the page up for its first block. A form with orientation "any" takes paper and orientation
// from the page before, but keeps its own margins; on the first page it gets portrait and its own
// paper.
void CInsAll3::BeginPageFor(const CForm& form)
{
    CLayoutPage& page = *m_pCurPage;
    const CLayoutPage* prev = m_pages.size() >= 2 ? m_pages[m_pages.size() - 2].get() : nullptr;
    page.m_nPaper = form.paper;
    if (form.orientation == FORM_ORIENT_ANY)
        page.m_nOrientation = prev ? prev->m_nOrientation : DMORIENT_PORTRAIT;
    else
        page.m_nOrientation = form.orientation == FORM_ORIENT_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    if (form.orientation == FORM_ORIENT_ANY && prev)
        page.m_nPaper = prev->m_nPaper;
    std::copy(std::begin(form.margins), std::end(form.margins), std::begin(page.m_margins));
    const int length = page.PaperHeight() - MmToTwips(page.m_margins[1]) - MmToTwips(page.m_margins[3]);
    m_nPageLength = -std::max(0, length);
    m_nPosition = -std::min(std::max(0, TopSpace()), std::max(0, length));
    // Must come after TopSpace has been used for the position above. ResetEmptyPageGeometry leaves
    // the value alone, as it can run several times for one page.
    m_spaceNext = 0; // the extra space of the next page only is used up
}

// True while the page has nothing but itemless blocks of "any" forms, so its paper can still be
// changed without moving anything visible.
bool CInsAll3::HoldsOnlySpacing() const
{
    for (const CPlacedBlock& placed : m_pCurPage->m_blocks)
        if (placed.form->orientation != FORM_ORIENT_ANY || !placed.Block().items.empty())
            return false;
    return true;
}

void CInsAll3::TurnPageFor(const CForm& form)
{
    // The spacing laid so far keeps its height on the paper the form asks.
    const int laid = std::abs(m_nPosition);
    BeginPageFor(form);
    // BeginPageFor has put the position back to the top space, so the height already used is set
    // again, cut to the new page's length if that is shorter.
    m_nPosition = -std::min(laid, std::abs(m_nPageLength));
}

void CInsAll3::StartNewPage()
{
    // Pages are held by pointer, so m_pCurPage stays valid as the list grows. The page has to be
    // in the list before the reset, which finds the previous page by counting from the end.
    m_pages.push_back(std::make_unique<CLayoutPage>());
    m_pCurPage = m_pages.back().get();
    m_nPage = int(m_pages.size());
    ResetEmptyPageGeometry();
}

// Records the block and a rectangle for each of its shown items. yFromTop counts down from the
// paper's top while rectangles use negative y: a block at 1000 with an item 200 below its top and
// 300 high gives -1200 to -1500.
void CInsAll3::Place(CLayoutPage& page, PendingBlock&& block, int yFromTop, int clipBottom)
{
    CPlacedBlock placed;
    placed.form = std::move(block.form);
    placed.blockIndex = block.blockIndex;
    placed.x = MmToTwips(page.m_margins[0]);
    placed.y = yFromTop;
    placed.clipBottom = clipBottom;
    placed.texts = std::move(block.texts);
    const CFormBlock& b = placed.Block();
    for (const CFormItem& item : b.items) {
        // A hidden item leaves no entry in m_items, so a page with hidden items alone counts as
        // showing nothing in SetReturn and SetEnd.
        if (!placed.Shows(item))
            continue;
        CLayoutItem li;
        li.kind = int(item.kind);
        li.name = item.name;
        const int left = placed.x + MmToTwips(item.x);
        const int top = placed.y + MmToTwips(item.y);
        if (item.kind == FormItemKind::Line)
            li.rect = CRect(left, -top, placed.x + MmToTwips(item.x2), -(placed.y + MmToTwips(item.y2)));
        else
            li.rect = CRect(left, -top, left + MmToTwips(item.w), -(top + MmToTwips(item.h)));
        if (item.kind == FormItemKind::Frame)
            ++page.m_nContent;
        page.m_items.push_back(std::move(li));
    }
    page.m_blocks.push_back(std::move(placed));
}

void CInsAll3::LayBlock(const std::shared_ptr<const CForm>& form, int blockIndex, int flag)
{
    PendingBlock block {form, blockIndex, CopyTexts(form->blocks[size_t(blockIndex)])};
    if (flag == 0) {
        // A marker lies over the band of the next advancing block and goes
        // where that block goes, to a new page included.
        m_pending.push_back(std::move(block));
        return;
    }
    int need = form->blocks[size_t(blockIndex)].heightTwips;
    // The tallest waiting marker counts as well: with 400 twips left, a row of 300 under a marker
    // of 500 goes to a new page along with it.
    for (const PendingBlock& p : m_pending)
        need = std::max(need, p.form->blocks[size_t(p.blockIndex)].heightTwips);

    if (m_pCurPage->IsEmpty())
        BeginPageFor(*form);
    else if (form->orientation != FORM_ORIENT_ANY && HoldsOnlySpacing())
        TurnPageFor(*form);
    // A block too tall for an empty page stays there, as a new page would give it no more room.
    if (need > std::abs(m_nPageLength) - std::abs(m_nPosition) && !m_pCurPage->IsEmpty()) {
        StartNewPage();
        BeginPageFor(*form);
    }
    // Taken only now, because StartNewPage may have changed the current page.
    CLayoutPage& page = *m_pCurPage;
    const int top = MmToTwips(page.m_margins[1]);
    const int y = top + std::abs(m_nPosition);
    const int clipBottom = top + std::abs(m_nPageLength);
    for (PendingBlock& p : m_pending)
        Place(page, std::move(p), y, clipBottom);
    m_pending.clear();
    // The position moves on by the row's own height, even where a marker was taller.
    const int height = form->blocks[size_t(blockIndex)].heightTwips;
    Place(page, std::move(block), y, clipBottom);
    // A block taller than a whole page is cut at the page's bottom margin.
    m_nPosition = -std::min(std::abs(m_nPosition) + height, std::abs(m_nPageLength));
}

void CInsAll3::SetReturn()
{
    // A page that shows nothing yet stays the current page: a break there
    // would leave it blank.
    if (!m_bStarted || m_bEnded || m_pCurPage->m_items.empty())
        return;
    // Waiting markers are not placed by a break; they go on with the next advancing block.
    StartNewPage();
}

void CInsAll3::SetEnd()
{
    if (!m_bStarted || m_bEnded)
        return;
    if (!m_pending.empty()) {
        // Markers with no row after them stay where the layout stopped.
        std::vector<PendingBlock> pending = std::move(m_pending);
        m_pending.clear();
        if (m_pCurPage->IsEmpty())
            BeginPageFor(*pending.front().form);
        const int top = MmToTwips(m_pCurPage->m_margins[1]);
        for (PendingBlock& p : pending)
            Place(*m_pCurPage, std::move(p), top + std::abs(m_nPosition), top + std::abs(m_nPageLength));
    }
    // Drops a last page that shows nothing, even if spacing was laid on it. If no page is left,
    // m_nPage is 0 and m_pCurPage null.
    if (!m_pages.empty() && m_pages.back()->m_items.empty())
        m_pages.pop_back();
    m_bEnded = true;
    m_nPage = int(m_pages.size());
    m_pCurPage = m_pages.empty() ? nullptr : m_pages.back().get();
    // The laid blocks hold their own references to their forms, so drawing still works after this.
    m_forms.clear();
}

// --- Drawing ------------------------------------------------------------

CSize CInsAll3::GetPaperSize() const
{
    const CSize paper = PaperTwips(m_pCurPage ? m_pCurPage->m_nPaper : DMPAPER_A4);
    if (m_nOrientation == DMORIENT_LANDSCAPE)
        return CSize(paper.cy, -paper.cx);
    return CSize(paper.cx, -paper.cy);
}

void CInsAll3::SetDrawPaper(DEVMODE* devMode, UINT page)
{
    const CLayoutPage* p = GetPage(int(page));
    if (!devMode || !p)
        return;
    devMode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE;
    devMode->dmOrientation = short(p->m_nOrientation);
    devMode->dmPaperSize = p->m_nPaper;
    m_nOrientation = p->m_nOrientation;
}

void CInsAll3::DrawPage(CDC* dc, UINT from, UINT to)
{
    if (!dc)
        return;
    // The n >= 1 test makes a start at 0 draw nothing and ends the loop should the unsigned
    // counter wrap round. The first missing page ends it too.
    for (UINT n = from; n <= to && n >= 1; ++n) {
        CLayoutPage* page = GetPage(int(n));
        if (!page)
            break;
        // GetPaperSize and DrawFrameLines work on this page afterwards.
        m_pCurPage = page;
        DrawLayoutPage(*dc, *page, m_nPrintPageNum > 0 ? m_nPrintPageNum + int(n) - 1 : 0, m_nSoeji);
    }
}

// Returns the same DC after saving its state, so that figures can change it freely until
// DeleteGraphDC. Only one is tracked at a time; an earlier one is restored first.
CDC* CInsAll3::GetGraphDC(CDC* dc)
{
    if (!dc)
        return nullptr;
    if (m_pGraphDC)
        DeleteGraphDC();
    m_pGraphDC = dc;
    m_nGraphSave = dc->SaveDC();
    return dc;
}

void CInsAll3::DeleteGraphDC()
{
    if (m_pGraphDC)
        m_pGraphDC->RestoreDC(m_nGraphSave);
    m_pGraphDC = nullptr;
    m_nGraphSave = 0;
}

void CInsAll3::DrawFrameLines(CDC* dc)
{
    // The :: is needed to reach the free function, which this method's name hides.
    if (dc && m_pCurPage)
        ::DrawFrameLines(*dc, *m_pCurPage);
}

void CInsAll3::OnPrintEnd(CDC* dc)
{
    // Restores only if this is the DC that was saved; the end of another one leaves it alone.
    if (m_pGraphDC && m_pGraphDC == dc)
        DeleteGraphDC();
}
