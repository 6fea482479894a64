#pragma once

#include <chrono>

class QWidget;

// Runs the program's events, except the user's input, until `window` has been drawn on the
// screen for the first time or `limit` has passed. Input that arrives meanwhile waits in the
// queue for the next event loop.
void waitForFirstPaint(QWidget* window, std::chrono::milliseconds limit);
