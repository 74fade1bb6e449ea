// The window's style, icons and tool tips.
#include "window/Look.h"

#include "object/Catalog.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QSurfaceFormat>
#include <QSvgRenderer>

namespace {

// Gives the window's widgets one look: surface format, palette, icons and tool tips. Icons are
// drawn from SVG files in the resource folder at the density of the screen, so LoadPicture needs
// the application object.
constexpr int DepthBits = 24;
constexpr int StencilBits = 8;
constexpr int SamplesPerPixel = 4;
constexpr QColor WindowColour{0xf3, 0xf5, 0xf8};
constexpr QColor ButtonColour{0xea, 0xee, 0xf3};
constexpr QColor TextColour{0x1d, 0x25, 0x30};
constexpr QColor DisabledText{0xa4, 0xaa, 0xb3};

QString IconPath(const std::string& name) {
    return Look::Text((VEKMsgCatalog::GetResourceFolder() / "icons" / (name + ".svg")).string());
}

} // namespace

void Look::RequestSurfaceFormat() {
    QSurfaceFormat format;
    format.setDepthBufferSize(DepthBits);
    format.setStencilBufferSize(StencilBits);
    format.setSamples(SamplesPerPixel);
    QSurfaceFormat::setDefaultFormat(format);
}

void Look::Apply() {
    QApplication::setStyle("Fusion");
    QPalette palette(ButtonColour, WindowColour);
    palette.setColor(QPalette::Highlight, Accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, WindowColour);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, TextColour);
        // Must follow the line above, which sets the role for all colour groups, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, DisabledText);
    }
    QApplication::setPalette(palette);
}

QPixmap Look::LoadPicture(const std::string& name) {
    QSvgRenderer drawing(IconPath(name));
    // A missing or unreadable drawing gives a null picture.
    if (!drawing.isValid())
        return {};
    const double density = qApp->devicePixelRatio();
    // Works in device pixels: a 24 by 24 drawing at density 2 fills 48 by 48 pixels, and the ratio
    // set below makes it show as 24 by 24 again.
    QPixmap picture(drawing.defaultSize() * density);
    // A new pixmap starts with undefined contents.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    picture.setDevicePixelRatio(density);
    return picture;
}

QIcon Look::LoadIcon(const std::string& name) {
    return LoadPicture(name);
}

QString Look::ToolTip(const std::string& heading, const std::string& help) {
    QStringList parts;
    if (!heading.empty())
        parts << "<b>" + Text(heading).toHtmlEscaped() + "</b>";
    if (!help.empty())
        parts << Text(help).toHtmlEscaped().replace('\n', "<br>");
    // The qt tag makes Qt take the text as rich text, which is what wraps the lines; so both parts
    // are escaped above.
    return parts.isEmpty() ? QString() : "<qt>" + parts.join("<br>") + "</qt>";
}
