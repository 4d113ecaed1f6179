// Start-up: the two windows, created in order, and the references through which they meet.
#pragma once

#include <memory>

class Tdraw;
class Toptions;

// Set when each window is allocated, before its creation handler runs.
extern Tdraw* draw;
extern Toptions* options;

// Both windows, for as long as the program (or a test) runs.
class EditorWindows {
public:
    EditorWindows();  // the drawing window first, then the options window, which shows at once
    ~EditorWindows();
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

private:
    std::unique_ptr<Tdraw> draw_;
    std::unique_ptr<Toptions> options_;
};

// Creates the windows, shows the drawing window and runs the event loop until it is closed.
int runEditor();
