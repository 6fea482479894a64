/*
 * Builds the information window: an optional picture at the top, then a sunken frame holding the
 * text lines, then Exit. The lines are children of the frame, so their boxes are relative to it.
 * The lines start with placeholder text, and setVersionData overwrites four of them. Exit and the
 * close box both emit startScreenWanted, handing the choice of window back to the program.
 */
#include "ui/Frm_Product_Info/Frm_Product_Info.h"

#include "ui/Frm_Product_Info/ProductInfoLayout.h"
#include "ui/common/Appearance.h"
#include "ui/common/Twips.h"
#include "ui/common/WindowPlacement.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

namespace Layout = ProductInfoLayout;

// A path in the Qt resource system; QFile::exists checks it like a file.
const QString SplatPicture = QStringLiteral(":/art/info_splat.svg");
const QColor ButtonGrey(192, 192, 192);
const QColor ProductNameBlue(0, 0, 192);

using Twips::place;

QFont arialBold(double points) {
    return Appearance::arial(points, true);
}

// Copies the widget's palette and changes one role, so the other roles keep their values.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The label is a child of the frame, so its box is placed relative to the frame's corner.
QLabel* infoLabel(QWidget* frame, const char* name, const Layout::Box& box, const QString& text) {
    auto* label = new QLabel(text, frame);
    label->setObjectName(QString::fromLatin1(name));
    place(label, box);
    label->setFont(arialBold(Layout::LinePoints));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColour(label, QPalette::WindowText, Qt::black);
    return label;
}

} // namespace

Frm_Product_Info::Frm_Product_Info(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_Product_Info"));
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(Twips::size(Layout::ClientWidth, Layout::ClientHeight));
    WindowPlacement::centreOnFirstShowing(this);
    // The window font gives the Exit button its size. Every text line sets its own font.
    setFont(arialBold(Layout::ButtonPoints));
    Appearance::setBackground(this, Appearance::LightGrey);

    auto* splat = new QLabel(this);
    splat->setObjectName(QStringLiteral("Img_Info_Splat"));
    place(splat, Layout::Img_Info_Splat);
    // The artwork is optional: without it the place stays empty.
    if (QFile::exists(SplatPicture)) {
        // Placed before this so the label's size is known. QIcon renders the SVG at that size and
        // the screen's pixel ratio, keeping it sharp on dense screens.
        splat->setPixmap(QIcon(SplatPicture).pixmap(splat->size(), devicePixelRatioF()));
    }

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frm_Info"));
    place(frame, Layout::Frm_Info);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Appearance::setBackground(frame, Appearance::LightGrey);

    // Shown until the version data are written at start-up.
    m_lblInfo2 = infoLabel(frame, "Lbl_Info2", Layout::Lbl_Info2, QStringLiteral("Voltrix"));
    // Replaces infoLabel's font and alignment: the product name is larger, centred and boxed in
    // blue.
    m_lblInfo2->setFont(arialBold(Layout::ProductNamePoints));
    m_lblInfo2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblInfo2->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_lblInfo2->setLineWidth(1);
    setColour(m_lblInfo2, QPalette::WindowText, ProductNameBlue);
    // The "Ver : " prefix is repeated in setVersionData, so the line keeps it once a version is
    // written.
    m_lblInfo1 = infoLabel(frame, "Lbl_Info1", Layout::Lbl_Info1, QStringLiteral("Ver : "));
    // No member holds this line, so setVersionData leaves it as designed.
    infoLabel(frame, "Lbl_Info3", Layout::Lbl_Info3, QStringLiteral("Rel: 03 Mar 2009"));
    m_lblInfo5 = infoLabel(frame, "Lbl_Info5", Layout::Lbl_Info5, QStringLiteral("Comments"));
    m_lblInfo4 = infoLabel(frame, "Lbl_Info4", Layout::Lbl_Info4, QStringLiteral("CompanyName"));

    auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
    exitButton->setObjectName(QStringLiteral("CmdExit"));
    place(exitButton, Layout::CmdExit);
    setColour(exitButton, QPalette::Button, ButtonGrey);
    connect(exitButton, &QPushButton::clicked, this, &Frm_Product_Info::CmdExit_Click);
}

void Frm_Product_Info::setVersionData(const QString& fileVersion, const QString& productName,
                                      const QString& companyName, const QString& comments) {
    // For example, "1.2.0" gives the line "Ver : 1.2.0".
    m_lblInfo1->setText(QStringLiteral("Ver : ") + fileVersion);
    m_lblInfo2->setText(productName);
    m_lblInfo4->setText(companyName);
    m_lblInfo5->setText(comments);
}

void Frm_Product_Info::closeEvent(QCloseEvent* event) {
    // Accepted so the window closes, then treated as Exit so the start screen is asked for.
    event->accept();
    CmdExit_Click();
}

void Frm_Product_Info::CmdExit_Click() {
    emit startScreenWanted();
}
