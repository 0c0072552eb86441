#pragma once
// The keyboard conventions of the original platform that Qt does not give by itself, for every
// window of the program at once:
// - Enter (or the keypad's Enter) on a focused push button presses it, as Space does; Qt does so
//   only for the auto-default buttons of a dialog.
// They hold from the start of the application (installed when it is created) and need nothing
// from a window.

namespace platform {

// Installs the conventions on the running application; a second call does nothing. The program
// and the tests get them without calling this; it is there for an application made before the
// library is loaded.
void installKeyboardConventions();

} // namespace platform
