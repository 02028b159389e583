/*
 * Builds a fixed information box whose texts and pictures are all set once, in the constructor.
 * The maker's name becomes a link only when the configured server address is valid; otherwise it
 * is plain text. A click is handed to the program's URL opener with the address kept in the
 * dialog.
 */
#include "dialogs/widgets/cabout.h"

#include "loggers/creportlink.h"
#include "base/programtitle.h"
#include "platform/curlopener.h"

#include "ui_cabout.h"

#include <QPixmap>

CAbout::CAbout(QWidget*)
    : QDialog(nullptr)
    , ui(new Ui::CAbout)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(ProgramTitle(EditionName()));
    ui->m_labelAppName->setText(EditionName());
    ui->m_labelDevName->setText(tr("Written and maintained by the PemtoManager development team"));

    // The label never opens a link itself: the address goes through the one URL service, and
    // only the configured (https) server address is ever linked.
    m_siteUrl = CReportLink::Home();
    const QString maker = QStringLiteral("Pemto");
    ui->m_labelCompanyName->setOpenExternalLinks(false);
    if (m_siteUrl.isValid()) {
        ui->m_labelCompanyName->setTextFormat(Qt::RichText);
        // The address is percent-encoded and then HTML-escaped, so a quote or ampersand in it
        // cannot end the href attribute early.
        ui->m_labelCompanyName->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                            .arg(m_siteUrl.toString(QUrl::FullyEncoded).toHtmlEscaped(), maker));
        ui->m_labelCompanyName->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                                        | Qt::LinksAccessibleByKeyboard);
        // The link text the label reports is ignored; the stored address is opened, so the two
        // cannot differ.
        connect(ui->m_labelCompanyName, &QLabel::linkActivated, this, [this](const QString&) {
            CUrlOpener::Open(m_siteUrl);
        });
    } else {
        ui->m_labelCompanyName->setTextFormat(Qt::PlainText);
        ui->m_labelCompanyName->setText(maker);
        ui->m_labelCompanyName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    ui->m_labelHistory->clear();
    ui->m_labelLogo->setPixmap(QPixmap(QStringLiteral(":/Pictures/PemtoLogo_002_small.jpeg")));
    ui->m_labelVersion->setText(tr("Version:") + QStringLiteral(" %1").arg(QLatin1String(PemtoVersion)));
    ui->m_labelLogo2->setPixmap(QPixmap(QStringLiteral(":/Pictures/logoDorwanthCanada.png")));
}

CAbout::~CAbout()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

QString CAbout::EditionName()
{
    return QLatin1String(PemtoProgramName) + QStringLiteral(" for Dorwanth Canada");
}
