/*
 * Shows the model's section over a picture and turns mouse drags on the picture's corners into new
 * corner positions in the model. The model holds the placement and switches, while the window
 * caches the decoded image and the name it came from. Painting, hit testing and dragging share
 * SectionToWindow, so handles are caught where they are drawn. That mapping is refitted on each
 * call, except during a mouse drag, when the one taken at the press is used. The model is held by
 * reference and must outlive the window.
 */
#include "outside/ui/sectionpict/SectionPictWnd.h"

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "outside/ui/sectionpict/SectionPictModel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kToolbarHeight = 36;
constexpr int kHandle = 5; // half the side of a corner handle, pixels

QColor ColorOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The numbers follow the GDI pen styles, from 1 for PS_DASH to 5 for PS_NULL; other values draw
// solid.
Qt::PenStyle PenStyleOf(int style)
{
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

QPolygonF PolygonOf(const std::vector<SectionPictPoint>& points)
{
    QPolygonF poly;
    for (const SectionPictPoint& p : points)
        poly << QPointF(p.x, p.y);
    return poly;
}

} // namespace

CSectionPictWnd::CSectionPictWnd(CSectionPictModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_model(model)
{
    // The window deletes itself once closed, so it must be created with new, and pointers to it
    // end with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    auto* open = new QPushButton(QStringLiteral("画像を開く..."), this);
    m_show = new QCheckBox(QStringLiteral("画像を表示"), this);
    m_lock = new QCheckBox(QStringLiteral("画像の位置を固定"), this);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    bar->addWidget(open);
    bar->addWidget(m_show);
    bar->addWidget(m_lock);
    bar->addStretch();
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addStretch();
    connect(open, &QPushButton::clicked, this, [this] { OnOpen(); });
    connect(close, &QPushButton::clicked, this, [this] { this->close(); });
    connect(m_show, &QCheckBox::toggled, this, [this](bool on) {
        SectionPictDrawParam p = m_model.GetDrawParam();
        // A switch that already agrees is left alone, so a non-zero value other than 1 is not
        // rewritten.
        if ((p.show != 0) == on)
            return;
        p.show = on ? 1 : 0;
        m_model.SetDrawParam(p);
        update();
    });
    connect(m_lock, &QCheckBox::toggled, this, [this](bool on) {
        SectionPictDrawParam p = m_model.GetDrawParam();
        if ((p.lock != 0) == on)
            return;
        p.lock = on ? 1 : 0;
        m_model.SetDrawParam(p);
        update();
    });
    // Comes last because it sets both check boxes, which must exist by then.
    Reload();
}

void CSectionPictWnd::Reload()
{
    setWindowTitle(m_model.GetTitle().ToQString());
    const CString& file = m_model.GetDrawParam().file;
    // The file is decoded again only when its name changes. An unreadable file leaves a null image
    // without a message, and its name is still remembered, so later calls do not retry it.
    if (file != m_pictureFile) {
        m_pictureFile = file;
        m_picture = QImage();
        if (!file.IsEmpty()) {
            QImageReader reader(file.ToQString());
            reader.setAutoTransform(true);
            m_picture = reader.read();
        }
    }
    SyncChecks();
    update();
}

void CSectionPictWnd::SyncChecks()
{
    const SectionPictDrawParam& p = m_model.GetDrawParam();
    // Keeps the toggled handlers from running while the boxes are being set from the model.
    const QSignalBlocker b1(m_show), b2(m_lock);
    m_show->setChecked(p.show != 0);
    m_lock->setChecked(p.lock != 0);
}

void CSectionPictWnd::CloseQuietly()
{
    // Cleared before close(), because closeEvent takes the procedure from here. The m_closing test
    // stops a second close when this is called from inside the close procedure.
    m_proc = nullptr;
    if (!m_closing)
        close();
}

// Decodes first and changes state afterwards, so a failed read leaves the old picture and the
// model as they were.
bool CSectionPictWnd::OpenPicture(const CString& path)
{
    QImageReader reader(path.ToQString());
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        AfxMessageBox(CString(u"画像を読み込めませんでした。\n") + path, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_picture = std::move(image);
    // Remembering the name here spares the next Reload from decoding the same file again.
    m_pictureFile = path;
    SectionPictDrawParam p = m_model.GetDrawParam();
    p.file = path;
    p.show = 1;
    m_model.SetDrawParam(p);
    // A picture that replaces a placed one takes over its corners, even when its proportions
    // differ.
    if (!m_model.IsPlaced())
        m_model.PlaceOverSection(double(m_picture.height()) / m_picture.width());
    SyncChecks();
    update();
    return true;
}

void CSectionPictWnd::OnOpen()
{
    CFileDialog dialog(TRUE, CString(), CString(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
        CString(u"画像ファイル|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;*.tiff|すべて|*.*||"));
    if (dialog.DoModal() == IDOK)
        OpenPicture(dialog.GetPathName());
}

bool CSectionPictWnd::PictureShown() const
{
    // Unplaced corners all coincide, which leaves no area to draw the picture into.
    return !m_picture.isNull() && m_model.GetDrawParam().show != 0 && m_model.IsPlaced();
}

bool CSectionPictWnd::CanMoveCorners() const { return PictureShown() && m_model.GetDrawParam().lock == 0; }

QRect CSectionPictWnd::DrawingArea() const
{
    return QRect(0, kToolbarHeight, width(), std::max(1, height() - kToolbarHeight));
}

QTransform CSectionPictWnd::SectionToWindow() const
{
    if (m_dragCorner >= 0)
        return m_dragTransform;
    double l = 0, b = 0, r = 0, t = 0;
    const bool any = m_model.Extent(l, b, r, t, PictureShown());
    // A flat or empty extent is widened to one unit so that the scale below does not divide by
    // zero.
    if (!any || r - l <= 0)
        r = l + 1;
    if (t - b <= 0)
        t = b + 1;
    const QRect area = DrawingArea().adjusted(20, 20, -20, -20);
    const double scale = std::min(area.width() / (r - l), area.height() / (t - b));
    const double dx = area.left() + (area.width() - (r - l) * scale) / 2;
    const double dy = area.top() + (area.height() - (t - b) * scale) / 2;
    // x right, y up: the section's top goes to the area's top.
    return QTransform(scale, 0, 0, -scale, dx - l * scale, dy + t * scale);
}

// The order sets what covers what: background, picture, section elements, then the corner handles
// on top.
void CSectionPictWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = DrawingArea();
    painter.fillRect(area, QColor(128, 128, 128));
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toWindow = SectionToWindow();

    if (PictureShown()) {
        QPolygonF corners;
        for (const SectionPictPoint& p : m_model.Corners())
            corners << toWindow.map(QPointF(p.x, p.y));
        // Corner order: top left, top right, bottom right, bottom left.
        QPolygonF source;
        source << QPointF(0, 0) << QPointF(m_picture.width(), 0) << QPointF(m_picture.width(), m_picture.height())
               << QPointF(0, m_picture.height());
        QTransform place;
        // The corners are already in window pixels, so this one transform takes image pixels all
        // the way to the window. When the four corners allow no such mapping the picture is left
        // out.
        if (QTransform::quadToQuad(source, corners, place)) {
            painter.save();
            painter.setTransform(place);
            const int opacity = m_model.GetDrawParam().opacity;
            // 40 draws at 0.4; 0, 100 and values outside that range draw opaque.
            painter.setOpacity(opacity > 0 && opacity < 100 ? opacity / 100.0 : 1.0);
            painter.drawImage(0, 0, m_picture);
            painter.restore();
        }
    }

    for (const SectionPictElement& e : m_model.Elements()) {
        const QPolygonF poly = toWindow.map(PolygonOf(SectionPictOutline(e)));
        QPen pen(ColorOf(e.color), std::max(1, e.width), PenStyleOf(e.style));
        pen.setCosmetic(true);
        painter.setPen(pen);
        if (e.kind == SectionPictElement::FillPolygon) {
            painter.setBrush(ColorOf(e.fill));
            painter.drawPolygon(poly);
        } else {
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(poly);
        }
    }

    if (CanMoveCorners()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::yellow);
        for (const SectionPictPoint& p : m_model.Corners()) {
            const QPointF c = toWindow.map(QPointF(p.x, p.y));
            painter.drawRect(QRectF(c.x() - kHandle, c.y() - kHandle, 2 * kHandle, 2 * kHandle));
        }
    }
}

// The catch area is one pixel larger than the handle: one centred at (100, 100) takes 94 to 106 on
// both axes. Where handles overlap, the lowest corner index wins.
int CSectionPictWnd::CornerAt(const QPoint& at) const
{
    if (!CanMoveCorners())
        return -1;
    const QTransform toWindow = SectionToWindow();
    for (int i = 0; i < 4; ++i) {
        const SectionPictPoint& p = m_model.Corners()[size_t(i)];
        const QPointF c = toWindow.map(QPointF(p.x, p.y));
        if (std::abs(c.x() - at.x()) <= kHandle + 1 && std::abs(c.y() - at.y()) <= kHandle + 1)
            return i;
    }
    return -1;
}

bool CSectionPictWnd::DragCorner(const QPoint& from, const QPoint& to)
{
    const int corner = CornerAt(from);
    if (corner < 0)
        return false;
    // Mapped before the corner is changed, since the move can alter the extent and with it the
    // fit.
    const QPointF p = SectionToWindow().inverted().map(QPointF(to));
    m_model.SetCornerPosition(corner, p.x(), p.y());
    update();
    return true;
}

void CSectionPictWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragCorner = CornerAt(event->position().toPoint());
    if (m_dragCorner >= 0) {
        // The view stays put while a corner moves.
        const int corner = m_dragCorner;
        // While m_dragCorner is set, SectionToWindow returns m_dragTransform, here still the one
        // from an earlier drag. Resetting it for a moment makes it compute the current fit.
        m_dragCorner = -1;
        m_dragTransform = SectionToWindow();
        m_dragCorner = corner;
    }
}

void CSectionPictWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragCorner < 0)
        return;
    const QPointF p = m_dragTransform.inverted().map(event->position());
    m_model.SetCornerPosition(m_dragCorner, p.x(), p.y());
    update();
}

void CSectionPictWnd::mouseReleaseEvent(QMouseEvent*)
{
    m_dragCorner = -1;
    // The mapping follows the extent again from here, so the view may shift to fit the moved
    // corner.
    update();
}

void CSectionPictWnd::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        m_closing = true;
        // The procedure is copied and cleared before the call, and m_closing is already set, so a
        // close started from inside it cannot run it again. The window still exists while it runs.
        const V_SECTIONPICT_CLOSEPROC proc = m_proc;
        m_proc = nullptr;
        if (proc)
            proc();
    }
    event->accept();
}
