#include "ui/FrmTitle/FrmTitle.h"

#include "data/AppDatabase.h"
#include "ui/FrmDataInput/FrmDataInput.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"
#include "ui/FrmTitle/FrmTitleLayout.h"
#include "ui/Frm_Product_Info/Frm_Product_Info.h"
#include "ui/common/Appearance.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/PictureBox.h"
#include "ui/common/ScreenContext.h"
#include "ui/common/Twips.h"
#include "ui/common/UserDialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

template <typename Widget> Widget* placed(Widget* widget, const Twips::Box& box) {
    Twips::place(widget, box);
    return widget;
}

PictureBox* picture(QWidget* parent, const char* name, const char* art, const FrmTitleLayout::Box& box) {
    auto* box_ = placed(new PictureBox(QLatin1String(name), parent), box);
    box_->setPicture(QStringLiteral(":/art/") + QLatin1String(art));
    return box_;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const FrmTitleLayout::Box& box) {
    auto* label_ = placed(new QLabel(text, parent), box);
    label_->setObjectName(QLatin1String(name));
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    return label_;
}

} // namespace

FrmTitle::FrmTitle(ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("FrmTitle"));
    setWindowTitle(QStringLiteral("Voltrix"));
    setFixedSize(Twips::size(FrmTitleLayout::ClientWidth, FrmTitleLayout::ClientHeight));
    Appearance::setBackground(this, Qt::white);
    createControls();
}

// The list would report a "pick" when its edit field loses the focus as the window goes, after
// the data sources it reads are gone.
FrmTitle::~FrmTitle() { m_languageList->disconnect(this); }

void FrmTitle::createControls() {
    using namespace FrmTitleLayout;

    // Stacked from the back: the money, the machines, the logo's frame, the logo, the mascot.
    picture(this, "ImgMoney", "money.svg", ImgMoney);
    picture(this, "Image1", "start_motor.svg", Image1);
    // The frame lies behind the logo and gives its tagline a white ground.
    auto* frame = placed(new QFrame(this), Shape1);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet(QStringLiteral(
        "QFrame#Shape1 { background: white; border: 2px solid rgb(0, 85, 163); border-radius: 6px; }"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture(this, "ImgTarvoLogo", "tarvo_logo.svg", ImgTarvoLogo);
    picture(this, "ImgMascot", "mascot.svg", ImgMascot);

    m_languageList = placed(new QComboBox(this), CboTranslationSelect);
    m_languageList->setObjectName(QStringLiteral("CboTranslationSelect"));
    m_languageList->setEditable(true);
    m_languageList->setInsertPolicy(QComboBox::NoInsert);
    m_languageList->setEditText(QStringLiteral("Languages"));
    m_languageList->setFont(Appearance::arial(12));
    connect(m_languageList, &QComboBox::activated, this, [this] { emit languagePicked(); });

    auto* info = picture(this, "Img_Info", "info.svg", Img_Info);
    info->setCursor(Qt::PointingHandCursor);
    connect(info, &PictureBox::clicked, this, &FrmTitle::openProductInfo);

    auto* title = label(this, "LblTitle", QStringLiteral("Fan and Pump Voltrix"), LblTitle);
    title->setFont(Appearance::arial(36, true));
    auto* subtitle =
        label(this, "LblSubtitle", QStringLiteral("Inverter Energy Saving Estimation Tool"), LblSubtitle);
    subtitle->setFont(Appearance::arial(20, true));
    Appearance::setTextColour(subtitle, Appearance::TarvoBlue);

    auto* start = placed(new QPushButton(QStringLiteral("Fan and Pump Voltrix"), this), CmdStartCalc);
    start->setObjectName(QStringLiteral("CmdStartCalc"));
    start->setFont(Appearance::arial(20, true));
    connect(start, &QPushButton::clicked, this, &FrmTitle::openDataEntry);

    auto* globe = picture(this, "ImgGlobe", "globe.svg", ImgGlobe);
    globe->setCursor(Qt::PointingHandCursor);
    connect(globe, &PictureBox::clicked, this, &FrmTitle::openContactDirectory);

    // The caption stands over the globe; a click on either opens the directory.
    auto* contact = label(this, "LblcontactTarvo", QStringLiteral("Contact Tarvo"), LblcontactTarvo);
    contact->setFont(Appearance::arial(9, true));
    contact->setTextFormat(Qt::PlainText);
    contact->setCursor(Qt::PointingHandCursor);
    contact->setBuddy(globe); // shows the access-key mark of the translated caption as a mark
    contact->installEventFilter(this);
    m_contactLabel = contact;

    m_webAddress = placed(new LinkLabel(QStringLiteral("Lblwebaddress"), this), Lblwebaddress);
    m_webAddress->setText(WebAddress);
    m_webAddress->setAlignment(Qt::AlignCenter);
    m_webAddress->setFont(Appearance::arial(14, true));
    m_webAddress->setPlain();
    connect(m_webAddress, &LinkLabel::activated, this, &FrmTitle::openWebAddress);

    auto* exit = placed(new QPushButton(QStringLiteral("Exit"), this), CmdExit);
    exit->setObjectName(QStringLiteral("CmdExit"));
    exit->setFont(Appearance::arial(12, true));
    connect(exit, &QPushButton::clicked, this, [this] { m_context.shutdownProgram(); });

    // Keyboard order: the language list, the start button, Exit.
    setTabOrder(m_languageList, start);
    setTabOrder(start, exit);
}

void FrmTitle::openDataSources(AppDatabase& database) {
    m_languages.emplace(database.openTable(QStringLiteral("Languages"), false));
    m_translation.emplace(database.openTable(QStringLiteral("Translation_Table"), true));
    m_userSettings.emplace(database.openTable(QStringLiteral("User_Settings"), true));
}

void FrmTitle::fillLanguageList() {
    const QString shown = m_languageList->currentText();
    while (!m_languages->atEnd()) {
        m_languageList->addItem(m_languages->field(QStringLiteral("Language")));
        m_languages->moveNext();
    }
    m_languageList->setCurrentIndex(-1);
    m_languageList->setEditText(shown);
}

void FrmTitle::openDataEntry() {
    m_context.screens.dataInput->show();
    hide();
}

void FrmTitle::openContactDirectory() {
    m_context.ContactReturnScreen = 0;
    hide();
    m_context.screens.addresses->show();
}

void FrmTitle::openProductInfo() {
    hide();
    m_context.screens.productInfo->show();
}

void FrmTitle::openWebAddress() {
    m_context.dialogs->openUrl(QUrl(QStringLiteral("http://") + WebAddress));
}

bool FrmTitle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_contactLabel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        m_contactLabel->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        openContactDirectory();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmTitle::changeEvent(QEvent* event) {
    // Whenever the start screen gets the focus the link is plain again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_webAddress->setPlain();
    QWidget::changeEvent(event);
}

void FrmTitle::closeEvent(QCloseEvent* event) {
    event->accept();
    m_context.shutdownProgram();
}
