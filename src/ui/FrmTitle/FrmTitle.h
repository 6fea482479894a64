#pragma once

#include <QWidget>

struct ScreenContext;

// The start screen: language, the way on to the data entry screen, the contact directory and
// the product information, the maker's web address, and Exit.
class FrmTitle : public QWidget {
    Q_OBJECT

public:
    explicit FrmTitle(ScreenContext& context, QWidget* parent = nullptr);

private:
    ScreenContext& m_context;
};
