#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zel {

// The renderings of resources/app/<name>.svg made at build time, one file per size: cheap
// to show at start-up, where the SVG would first load the SVG icon engine and render. Each file
// is read only when asked for.

// The picture `size` pixels square for a screen of `devicePixelRatio`: the rendering made for
// that ratio where there is one, else the plain size.
QPixmap rasterPixmap(const QString &name, int size, qreal devicePixelRatio);

// An icon holding the renderings of the given sizes (a window icon is handed to the window
// system in every size it holds).
QIcon rasterIcon(const QString &name, std::initializer_list<int> sizes);

} // namespace zel
