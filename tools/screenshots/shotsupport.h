#pragma once

#include "app/tform1.h"

#include <QDir>
#include <QPixmap>
#include <QString>
#include <functional>

namespace zel {
class ModuleSimulator;
}

// What the screenshot steps share.
namespace shots {

// Lets the window's timers run for a while, or until `done` (real time: this tool is no test).
void runFor(int ms, const std::function<bool()> &done = {});

template<typename T> T *control(zel::TForm1 &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

// Saves `picture` as `name` in `out` and says where.
void save(const QPixmap &picture, const QDir &out, const QString &name);
// The pixels of `area` on the screen `widget` is on: a popup or dialog is a window of its own,
// which a grab of the main window leaves out.
QPixmap screenArea(const QWidget &widget, const QRect &area);

// A write as the user sees it: the change list, then the verdict (write-changes.png and
// write-verdict.png).
void shootWrite(zel::TForm1 &window, zel::ModuleSimulator &module, const QDir &out);

// "Apply profile to selected..." over the module found by UDP (batch-dialog.png, and
// batch-list.png with the module's state).
void shootBatch(zel::TForm1 &window, const QDir &out);

// After the session: what a profile save, the recent list and "Switch ON" leave on the screen,
// each as "<what>-WIDTHxHEIGHT.png". Switch ON restarts the module over UDP, so this comes last.
void shootEndings(zel::TForm1 &window, const QDir &out, const QSize &size);

} // namespace shots
