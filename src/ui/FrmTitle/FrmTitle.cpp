/*
 * Builds the start screen from fixed design boxes, stacking the pictures back to front, then wires
 * each control to a signal or handler. Most clicks only emit a signal saying what the user asked
 * for. The web address opens through UserDialogs instead. The language list is editable and starts
 * with a "Languages" prompt. addLanguages and showLanguage change its entries and text without
 * disturbing that text. An event filter makes the contact caption answer clicks and its access key
 * as the globe does. Closing the window asks the program to exit.
 */
#include "ui/FrmTitle/FrmTitle.h"

#include "core/HttpAddress.h"

#include "ui/FrmTitle/FrmTitleLayout.h"
#include "ui/common/Appearance.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/PictureBox.h"
#include "ui/common/Twips.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WidgetKit.h"
#include "ui/common/WindowPlacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using WidgetKit::placed;

namespace {

// Word wrap lets a long caption break onto further lines inside its box instead of being clipped
// on one line.
QLabel* centredLabel(QWidget* parent, const QString& name, const QString& text, const Twips::Box& box,
                     const QFont& font) {
    QLabel* label = WidgetKit::label(parent, name, text, box, font, Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The size is fixed from the layout's twips because every control is placed at absolute positions
// within it.
FrmTitle::FrmTitle(UserDialogs& dialogs, QWidget* parent) : QWidget(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("FrmTitle"));
    setWindowTitle(QStringLiteral("Voltrix"));
    setFixedSize(Twips::size(FrmTitleLayout::ClientWidth, FrmTitleLayout::ClientHeight));
    WindowPlacement::centreOnFirstShowing(this);
    Appearance::setBackground(this, Qt::white);
    createControls();
}

// The list would report a change of its text when its edit field loses the focus as the
// window goes, to receivers that may be gone by then.
FrmTitle::~FrmTitle() {
    m_languageList->disconnect(this);
}

void FrmTitle::createControls() {
    using namespace FrmTitleLayout;
    using WidgetKit::picture;

    // Stacked from the back: the money, the machines, the logo's frame, the logo, the mascot.
    picture(this, QStringLiteral("ImgMoney"), QStringLiteral("money.svg"), ImgMoney);
    // Later siblings are drawn above earlier ones in Qt, so creation order sets the stacking
    // order.
    picture(this, QStringLiteral("Image1"), QStringLiteral("start_motor.svg"), Image1);
    // The frame lies behind the logo and gives its tagline a white ground.
    auto* frame = placed(new QFrame(this), QStringLiteral("Shape1"), Shape1);
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet(QStringLiteral(
        "QFrame#Shape1 { background: white; border: 2px solid rgb(0, 85, 163); border-radius: 6px; }"));
    // The frame takes no clicks; they reach whatever lies beneath it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture(this, QStringLiteral("ImgTarvoLogo"), QStringLiteral("tarvo_logo.svg"), ImgTarvoLogo);
    picture(this, QStringLiteral("ImgMascot"), QStringLiteral("mascot.svg"), ImgMascot);

    m_languageList =
        placed(new QComboBox(this), QStringLiteral("CboTranslationSelect"), CboTranslationSelect);
    // Editable so the list can show the prompt or any language as text. NoInsert keeps typed text
    // from becoming a new entry.
    m_languageList->setEditable(true);
    m_languageList->setInsertPolicy(QComboBox::NoInsert);
    m_languageList->setEditText(QStringLiteral("Languages"));
    m_languageList->setFont(Appearance::arial(12));
    // activated fires only when the user picks an entry, not when the program sets the index, so
    // only picks are announced.
    connect(m_languageList, &QComboBox::activated, this,
            [this] { emit languagePicked(m_languageList->currentText()); });
    // This is connected after the prompt is set, so the initial "Languages" text is not reported
    // as a language.
    connect(m_languageList, &QComboBox::editTextChanged, this, &FrmTitle::languageTextChanged);

    auto* info = picture(this, QStringLiteral("Img_Info"), QStringLiteral("info.svg"), Img_Info);
    // The pointing hand marks the picture as clickable; PictureBox reports the click.
    info->setCursor(Qt::PointingHandCursor);
    connect(info, &PictureBox::clicked, this, &FrmTitle::Img_Info_Click);

    centredLabel(this, QStringLiteral("LblTitle"), QStringLiteral("Fan and Pump Voltrix"), LblTitle,
                 Appearance::arial(36, true));
    auto* subtitle = centredLabel(this, QStringLiteral("LblSubtitle"),
                                  QStringLiteral("Inverter Energy Saving Estimation Tool"), LblSubtitle,
                                  Appearance::arial(20, true));
    Appearance::setTextColour(subtitle, Appearance::TarvoBlue);

    auto* start = placed(new QPushButton(QStringLiteral("Fan and Pump Voltrix"), this),
                         QStringLiteral("CmdStartCalc"), CmdStartCalc);
    start->setFont(Appearance::arial(20, true));
    connect(start, &QPushButton::clicked, this, &FrmTitle::CmdStartCalc_Click);

    auto* globe = picture(this, QStringLiteral("ImgGlobe"), QStringLiteral("globe.svg"), ImgGlobe);
    globe->setCursor(Qt::PointingHandCursor);
    connect(globe, &PictureBox::clicked, this, &FrmTitle::ImgGlobe_Click);

    // The caption stands over the globe; a click on either opens the directory.
    m_contactLabel = centredLabel(this, QStringLiteral("LblcontactTarvo"), QStringLiteral("Contact Tarvo"),
                                  LblcontactTarvo, Appearance::arial(9, true));
    m_contactLabel->setCursor(Qt::PointingHandCursor);
    m_contactLabel->setBuddy(globe); // shows the access-key mark of the translated caption as a mark
    // Routes the caption's events through eventFilter, which turns a click or its access key into
    // the globe's action.
    m_contactLabel->installEventFilter(this);

    m_webAddress = placed(new LinkLabel(QStringLiteral("Lblwebaddress"), this), Lblwebaddress);
    m_webAddress->setText(WebAddress);
    m_webAddress->setAlignment(Qt::AlignCenter);
    m_webAddress->setFont(Appearance::arial(14, true));
    // The link starts in its plain look.
    m_webAddress->setPlain();
    connect(m_webAddress, &LinkLabel::activated, this, &FrmTitle::Lblwebaddress_Click);

    auto* exit = placed(new QPushButton(QStringLiteral("Exit"), this), QStringLiteral("CmdExit"), CmdExit);
    exit->setFont(Appearance::arial(12, true));
    // Exit goes straight to the signal; no handler sits between them.
    connect(exit, &QPushButton::clicked, this, &FrmTitle::exitWanted);

    // Keyboard order: the language list, the start button, Exit.
    setTabOrder(m_languageList, start);
    setTabOrder(start, exit);
}

// Adding to an empty list selects its first entry and replaces the edit text. The index is cleared
// and the saved text put back so the prompt or chosen language stays. For example, with
// "Languages" shown, adding "English" and "Deutsch" still shows "Languages".
void FrmTitle::addLanguages(const QStringList& languages) {
    const QString shown = m_languageList->currentText();
    m_languageList->addItems(languages);
    m_languageList->setCurrentIndex(-1);
    m_languageList->setEditText(shown);
}

// findText gives -1 for a text that is not an entry, which clears the selection. The text is then
// shown anyway. For example, "Suomi" absent from the list leaves nothing selected but "Suomi"
// shown.
void FrmTitle::showLanguage(const QString& language) {
    m_languageList->setCurrentIndex(
        m_languageList->findText(language, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_languageList->setEditText(language);
}

ReportTitleSource FrmTitle::reportSource() const {
    // Finds the title label by the object name createControls gives it, so the two names must stay
    // alike.
    return {findChild<QLabel*>(QStringLiteral("LblTitle"))->text()};
}

void FrmTitle::CmdStartCalc_Click() {
    emit dataEntryWanted();
}

void FrmTitle::ImgGlobe_Click() {
    emit contactDirectoryWanted();
}

void FrmTitle::Img_Info_Click() {
    emit productInfoWanted();
}

void FrmTitle::Lblwebaddress_Click() {
    // Always opens the fixed maker address, whatever the label shows.
    m_dialogs.openUrl(httpUrlFor(WebAddress));
}

// Handles only the contact caption. Consumed events return true so the label does no more with
// them.
bool FrmTitle::eventFilter(QObject* watched, QEvent* event) {
    // The caption's access key opens the directory as a click does.
    if (watched == m_contactLabel && event->type() == QEvent::Shortcut) {
        ImgGlobe_Click();
        return true;
    }
    // The release must be a left click inside the caption. A press dragged off the caption before
    // release opens nothing.
    if (watched == m_contactLabel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        m_contactLabel->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        ImgGlobe_Click();
        return true;
    }
    // Every other event, and every other watched object, goes on to the base class.
    return QWidget::eventFilter(watched, event);
}

void FrmTitle::changeEvent(QEvent* event) {
    // Whenever the start screen gets the focus the link is plain again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_webAddress->setPlain();
    QWidget::changeEvent(event);
}

void FrmTitle::closeEvent(QCloseEvent* event) {
    // The close box behaves like Exit: the window closes and the program is asked to exit.
    event->accept();
    emit exitWanted();
}
