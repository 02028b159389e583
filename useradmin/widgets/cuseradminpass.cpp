#include "useradmin/widgets/cuseradminpass.h"

#include "base/programtitle.h"

#include "ui_cuseradminpass.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
// A notice is wrapped at about this many average characters, so that a long one grows the
// dialog downwards rather than into one line across the screen.
constexpr int NoticeCharacters = 60;

// The widest piece of text between two places where a line may break (as the label breaks its
// lines: at blanks, after a slash of a path, between ideographs).
int WidestUnbreakable(const QFontMetrics& metrics, const QString& text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    qsizetype start = 0;
    for (qsizetype end = breaks.toNextBoundary(); end != -1; end = breaks.toNextBoundary()) {
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = end;
    }
    return widest;
}
} // namespace

CUserAdminPass::CUserAdminPass(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CUserAdminPass)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setWindowTitle(ProgramTitle());
    SetNotice(QString());
    SetRestoreOffered(false);
}

CUserAdminPass::~CUserAdminPass()
{
    delete ui;
}

void CUserAdminPass::SetNotice(const QString& text)
{
    QLabel* label = ui->m_labelNotice;
    label->setText(text);
    label->setVisible(!text.isEmpty());
    // A wrapped label asks its layout for no more than one line's height of its own accord:
    // it is given the width it wraps at and the height the text then needs, and the dialog's
    // least size follows.
    int width = 0;
    int height = 0;
    if (!text.isEmpty()) {
        // Wide enough for the longest piece that cannot be broken too.
        const QFontMetrics metrics = label->fontMetrics();
        const int longest = WidestUnbreakable(metrics, text);
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const int most = screen ? screen->availableGeometry().width() * 2 / 3 : 800;
        width = std::min(std::max(metrics.averageCharWidth() * NoticeCharacters, longest + 2 * label->margin()), most);
        height = label->heightForWidth(width);
    }
    label->setMinimumSize(width, height);
    if (text.isEmpty())
        return;
    if (layout())
        layout()->activate();
    adjustSize();
}

QString CUserAdminPass::Notice() const
{
    return ui->m_labelNotice->text();
}

void CUserAdminPass::on_m_lineEditUserName_editingFinished()
{
    m_userName = ui->m_lineEditUserName->text();
}

void CUserAdminPass::on_m_lineEditPassword_editingFinished()
{
    m_password = ui->m_lineEditPassword->text();
}

void CUserAdminPass::SetRestoreOffered(bool offered)
{
    ui->m_pushButtonRestore->setVisible(offered);
}

void CUserAdminPass::on_m_pushButtonRestore_clicked()
{
    m_userName = ui->m_lineEditUserName->text();
    m_password = ui->m_lineEditPassword->text();
    done(RestoreRequested);
}
