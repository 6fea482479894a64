#pragma once

#include <QString>

#include <functional>

struct ScreenContext;

// The routines the windows share: putting a language onto them, and ending the program.
class MainFunctions {
  public:
    explicit MainFunctions(ScreenContext& context);

    // Reads the 50 texts of the language in the start screen's list and puts them onto the
    // windows: the captions, the method list (its selection kept) and the drive curve's name.
    // Throws DatabaseError, changing nothing, when the language names no column.
    void ApplyTranslation();

    // Writes the three settings back, closes the windows in order and ends the program. Safe
    // to enter again while it runs (closing a window runs it again). A failed write-back is
    // reported once and does not keep the program from ending.
    void ShutdownProgram();
    bool isShuttingDown() const { return m_shuttingDown; }

    // How the program ends; a test replaces it.
    std::function<void()> endProgram;

  private:
    ScreenContext& m_context;
    bool m_shuttingDown = false;
};
