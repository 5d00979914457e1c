// SPDX-License-Identifier: MIT
// Finds the desktop's opener on PATH and starts it with the address as one argument.
#include "platform/urllauncher.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace {

// Turns a web address or a mail link into a detached start of the desktop's opener. OpenUrl and
// OpenEMail both end in Open, which checks the address, finds the opener and calls the current
// starter. That starter is shared by all TGoToWeb objects, so SetStarter and ResetStarter affect
// every one of them.
bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

TGoToWeb::TStarter& Starter()
{
    static TGoToWeb::TStarter starter = StartDetached;
    return starter;
}

} // namespace

std::optional<TOpenerCommand> FindOpener()
{
    // xdg-open follows the desktop's own choice; the others cover a bare GLib desktop and
    // the Debian browser alternatives.
    static const TOpenerCommand candidates[] = {
        { QStringLiteral("xdg-open"), {} },
        { QStringLiteral("gio"), { QStringLiteral("open") } },
        { QStringLiteral("sensible-browser"), {} },
        { QStringLiteral("x-www-browser"), {} },
    };
    // The order is the preference. The full path found replaces the bare name, while the
    // candidate's own arguments are kept, such as "open" for gio.
    for (const TOpenerCommand& candidate : candidates) {
        const QString path = QStandardPaths::findExecutable(candidate.Program);
        if (!path.isEmpty())
            return TOpenerCommand { path, candidate.Arguments };
    }
    return std::nullopt;
}

void TGoToWeb::SetStarter(TStarter starter)
{
    Starter() = std::move(starter);
}
void TGoToWeb::ResetStarter()
{
    Starter() = StartDetached;
}

bool TGoToWeb::HasBrowser() const
{
    return FindOpener().has_value();
}

bool TGoToWeb::OpenUrl() const
{
    return Open(FUrl);
}

bool TGoToWeb::OpenEMail() const
{
    return Open(MailtoLink(FEMail, FEMailSubject));
}

QString TGoToWeb::MailtoLink(const QString& recipients, const QString& subject)
{
    QStringList encoded;
    for (const QString& recipient : recipients.split(QRegularExpression(QStringLiteral("[;,]")))) {
        const QString trimmed = recipient.trimmed();
        // Blank pieces are dropped, so "a; ;b" becomes "mailto:a,b". The "@" is exempt from
        // encoding to keep the address readable to the mail program.
        if (!trimmed.isEmpty())
            encoded << QString::fromLatin1(QUrl::toPercentEncoding(trimmed, "@"));
    }
    QString link = QStringLiteral("mailto:") + encoded.join(QLatin1Char(','));
    // Encoding keeps a "&" or "#" in the subject from ending it early; "Hi there" becomes
    // "?subject=Hi%20there".
    if (!subject.isEmpty())
        link += QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    return link;
}

bool TGoToWeb::Open(const QString& address) const
{
    const QUrl url(address, QUrl::TolerantMode);
    // Text without a scheme, such as "index.html" or "--help", parses as relative and stops here.
    if (!url.isValid() || url.isRelative())
        return false;
    const std::optional<TOpenerCommand> opener = FindOpener();
    if (!opener)
        return false;
    // The opener's own arguments must come first: gio receives "open" and then the address,
    // encoded as a single argument.
    return Starter()(opener->Program, opener->Arguments + QStringList { url.toString(QUrl::FullyEncoded) });
}
