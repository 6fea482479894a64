#include "ui/FrmTarvoAddresses/FrmTarvoAddresses.h"

#include "core/HttpAddress.h"
#include "ui/FrmTarvoAddresses/FrmTarvoAddressesLayout.h"
#include "ui/common/Appearance.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/Twips.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WidgetKit.h"
#include "ui/common/WindowPlacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace Layout = FrmTarvoAddressesLayout;
using WidgetKit::placed;

namespace {

// A value line: bold Arial on white, from the top left, wrapped at its width.
QLabel* valueLabel(QWidget* parent, const QString& name, const Twips::Box& box, double points) {
    QLabel* label = WidgetKit::label(parent, name, QString(), box, Appearance::arial(points, true),
                                     Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    Appearance::setBackground(label, Qt::white);
    return label;
}

} // namespace

FrmTarvoAddresses::FrmTarvoAddresses(UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("FrmTarvoAddresses"));
    setWindowTitle(QStringLiteral("Tarvo"));
    setFixedSize(Twips::size(Layout::ClientWidth, Layout::ClientHeight));
    WindowPlacement::centreOnFirstShowing(this);
    Appearance::setBackground(this, Appearance::LightGrey);
    createControls();
}

void FrmTarvoAddresses::createControls() {
    using WidgetKit::picture;

    m_countries = WidgetKit::dropDownList(this, QStringLiteral("CboCountries"), Layout::CboCountries);
    m_countries->setFont(Appearance::arial(9.75, true));
    // Selected by the user or by the program, an entry shows its office.
    connect(m_countries, &QComboBox::currentIndexChanged, this, &FrmTarvoAddresses::CboCountries_Click);

    picture(this, QStringLiteral("ImgKovaDrive"), QStringLiteral("drive_product.svg"), Layout::ImgKovaDrive);
    picture(this, QStringLiteral("Image6"), QStringLiteral("icon_country.svg"), Layout::Image6);
    picture(this, QStringLiteral("ImgCompanyName"), QStringLiteral("icon_company.svg"),
            Layout::ImgCompanyName);
    picture(this, QStringLiteral("ImgAddress"), QStringLiteral("icon_address.svg"), Layout::ImgAddress);
    picture(this, QStringLiteral("ImgTelephone"), QStringLiteral("icon_phone.svg"), Layout::ImgTelephone);
    picture(this, QStringLiteral("ImgFax"), QStringLiteral("icon_fax.svg"), Layout::ImgFax);
    picture(this, QStringLiteral("ImgEMail"), QStringLiteral("icon_email.svg"), Layout::ImgEMail);
    picture(this, QStringLiteral("ImgWeb"), QStringLiteral("icon_web.svg"), Layout::ImgWeb);

    m_country = valueLabel(this, QStringLiteral("LblCountry"), Layout::LblCountry, 18);
    m_companyName = valueLabel(this, QStringLiteral("LblCompanyName"), Layout::LblCompanyName, 12);
    m_address = valueLabel(this, QStringLiteral("LblAddress"), Layout::LblAddress, 12);
    m_telephone = valueLabel(this, QStringLiteral("LblTelephone"), Layout::LblTelephone, 14.25);
    m_fax = valueLabel(this, QStringLiteral("LblFax"), Layout::LblFax, 14.25);
    m_eMail = valueLabel(this, QStringLiteral("LblEMail"), Layout::LblEMail, 14.25);

    // In the window's colours; the link's own look (plain or hot) sets the text colour.
    m_website = placed(new LinkLabel(QStringLiteral("LblWebsite"), this), Layout::LblWebsite);
    m_website->setTextFormat(Qt::PlainText);
    m_website->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_website->setFont(Appearance::arial(14.25, true));
    Appearance::setBackground(m_website, m_website->palette().color(QPalette::Base));
    m_website->setPlain();
    connect(m_website, &LinkLabel::activated, this, &FrmTarvoAddresses::LblWebsite_Click);

    auto* close =
        placed(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("CmdClose"), Layout::CmdClose);
    close->setFont(Appearance::arial(8, true));
    connect(close, &QPushButton::clicked, this, &FrmTarvoAddresses::CmdClose_Click);
}

void FrmTarvoAddresses::setOffices(const QList<Office>& offices) {
    m_offices = offices;
    // Filling selects nothing: the first activation chooses the country.
    const QSignalBlocker quiet(m_countries);
    m_countries->clear();
    for (const Office& office : m_offices)
        m_countries->addItem(office.country);
    m_countries->setCurrentIndex(-1);
    showOffice(std::nullopt);
}

// Only while nothing is selected yet: later activations leave the user's choice alone. Without
// a "Germany" the first entry stands in; an empty list shows nothing.
void FrmTarvoAddresses::Form_Activate() {
    if (m_countries->currentIndex() >= 0 || m_countries->count() == 0)
        return;
    const int preferred = m_countries->findText(DefaultCountry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_countries->setCurrentIndex(preferred >= 0 ? preferred : 0);
}

// The first row of the selected country, whatever entry of that name was chosen; a country
// no row has any more shows nothing.
void FrmTarvoAddresses::CboCountries_Click() {
    showOffice(m_countries->currentIndex() < 0 ? std::nullopt
                                               : findOffice(m_offices, m_countries->currentText()));
}

// No office shows every label empty.
void FrmTarvoAddresses::showOffice(const std::optional<Office>& office) {
    const Office shown = office.value_or(Office{});
    m_country->setText(shown.country);
    m_companyName->setText(shown.companyName);
    m_address->setText(office ? shown.addressText() : QString());
    m_telephone->setText(shown.phone);
    m_fax->setText(shown.fax);
    m_eMail->setText(shown.eMail);
    m_website->setText(shown.webAddress);
}

// Only the address shown, and only as an http address; an empty one opens nothing.
void FrmTarvoAddresses::LblWebsite_Click() {
    const QUrl url = httpUrlFor(m_website->text());
    if (!url.isEmpty())
        m_dialogs.openUrl(url);
}

void FrmTarvoAddresses::CmdClose_Click() {
    emit closeWanted();
}

void FrmTarvoAddresses::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

void FrmTarvoAddresses::closeEvent(QCloseEvent* event) {
    event->accept();
    emit exitWanted();
}
