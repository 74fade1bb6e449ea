// The look that the window's widgets share: style, colours, icons and texts.
#pragma once

#include <QIcon>
#include <QString>

#include <string>

namespace Look {

inline constexpr QColor Accent{0x1f, 0x5f, 0xbf};
inline constexpr QColor Muted{0x85, 0x8c, 0x96};
/// Behind a highlighted element's name.
inline constexpr QColor Highlight{0xff, 0xdc, 0xa8};

/// To be called before the application object is made.
void RequestSurfaceFormat();
/// To be called before the first widget is made.
void Apply();

/// The drawing `icons/<name>.svg` of the resource folder, at its own size.
QPixmap LoadPicture(const std::string& name);
QIcon LoadIcon(const std::string& name);

inline QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

/// For a button, tab or menu item, where an ampersand would mark a shortcut.
inline QString Caption(const std::string& text) {
    return Text(text).replace('&', "&&");
}

/// A tool tip that wraps its lines; either part may be empty.
QString ToolTip(const std::string& heading, const std::string& help);

} // namespace Look
