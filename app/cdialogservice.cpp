/*
 * Routes message boxes, status texts and modal dialogs from static helpers to the installed
 * service or, without one, to a silent service that logs and declines. The four box helpers share
 * Box, which packs their arguments into a Message, while Status and Exec go straight to Get. The
 * installed pointer is looked up at each call, so a swap by Install takes effect with the next
 * one.
 */
#include "app/cdialogservice.h"

#include <QDebug>
#include <QObject>

namespace {
// Not owned, so a service must outlive its installation.
CDialogService* installed = nullptr;

int Box(CDialogService::Icon icon, const QString& title, const QString& text, int buttons, int defaultButton)
{
    CDialogService::Message message;
    message.icon = icon;
    message.title = title;
    message.text = text;
    message.buttons = buttons;
    message.defaultButton = defaultButton;
    return CDialogService::Get().ShowMessage(message);
}
} // namespace

int CDialogService::ShowMessage(const Message& message)
{
    qInfo().noquote() << QStringLiteral("Message [%1]: %2").arg(message.title, message.text);
    return NoButton;
}

void CDialogService::ShowStatus(const QString& text, int seconds)
{
    // The number goes in first and the text last, so a %1 inside the text is not taken for a place
    // marker.
    qInfo().noquote() << QStringLiteral("Status (%1 s): %2").arg(seconds).arg(text);
}

int CDialogService::ExecDialog(QObject* dialog)
{
    qInfo().noquote() << "Dialog not shown:" << (dialog ? dialog->metaObject()->className() : "none");
    return 0;
}

QString CDialogService::ChooseOpenFile(const FileRequest&)
{
    return {};
}

QStringList CDialogService::ChooseOpenFiles(const FileRequest&)
{
    return {};
}

QString CDialogService::ChooseSaveFile(const FileRequest&)
{
    return {};
}

QString CDialogService::ChooseFolder(const FileRequest&)
{
    return {};
}

CDialogService& CDialogService::Get()
{
    static CDialogService silent;
    return installed ? *installed : silent;
}

// Returning the former service lets a caller put it back afterwards, so installations can be
// nested.
CDialogService* CDialogService::Install(CDialogService* service)
{
    CDialogService* previous = installed;
    installed = service;
    return previous;
}

int CDialogService::InformationBox(const QString& title, const QString& text, int buttons, int defaultButton)
{
    return Box(Information, title, text, buttons, defaultButton);
}

int CDialogService::WarningBox(const QString& title, const QString& text, int buttons, int defaultButton)
{
    return Box(Warning, title, text, buttons, defaultButton);
}

int CDialogService::CriticalBox(const QString& title, const QString& text, int buttons, int defaultButton)
{
    return Box(Critical, title, text, buttons, defaultButton);
}

int CDialogService::QuestionBox(const QString& title, const QString& text, int buttons, int defaultButton)
{
    return Box(Question, title, text, buttons, defaultButton);
}

void CDialogService::Status(const QString& text, int seconds)
{
    Get().ShowStatus(text, seconds);
}

int CDialogService::Exec(QObject* dialog)
{
    return Get().ExecDialog(dialog);
}
