#pragma once

class QWidget;

namespace zel {
class TForm1;
}

namespace zel::test {

// The control named `name` below the window (the test ends when it is missing).
QWidget *namedControl(TForm1 &w, const char *name);
template<typename T> T *control(TForm1 &w, const char *name)
{
    return static_cast<T *>(namedControl(w, name));
}

// Types the round trip's edits (WriteExpect::roundTripEdits) into the STA, AP and Common tabs
// as a user does, bringing each tab to front.
void typeRoundTripEdits(TForm1 &w);

} // namespace zel::test
