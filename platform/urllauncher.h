// SPDX-License-Identifier: MIT
// The URL launcher: hands a web page or a mail link to the desktop's browser.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The window state the browser is asked to start in. The desktop openers of Linux take no
// window state, so the value is kept for callers and the desktop decides.
enum TBrowserState { gwMaximized, gwNormal };

// How an address is handed to the desktop: a program and the arguments that go before it.
struct TOpenerCommand {
    QString Program;
    QStringList Arguments;
};

// The first opener found on PATH, looked up without a shell: xdg-open, gio open,
// sensible-browser, x-www-browser. None when the desktop offers none of them.
std::optional<TOpenerCommand> FindOpener();

class TGoToWeb {
public:
    // Starts a program detached from ours with an argument list, never through a shell;
    // tests put a double here.
    using TStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
    static void SetStarter(TStarter starter);
    static void ResetStarter();

    QString Url() const { return FUrl; }
    void SetUrl(const QString& url) { FUrl = url; }
    // Recipients separated by semicolons or commas.
    QString EMail() const { return FEMail; }
    void SetEMail(const QString& eMail) { FEMail = eMail; }
    QString EMailSubject() const { return FEMailSubject; }
    void SetEMailSubject(const QString& subject) { FEMailSubject = subject; }
    TBrowserState BrowserState() const { return FBrowserState; }
    void SetBrowserState(TBrowserState state) { FBrowserState = state; }

    bool HasBrowser() const;
    // Both return false when nothing was started: no browser, an address that is not
    // absolute (an opener would take it for a file or an option), or a failed start.
    bool OpenUrl() const;
    bool OpenEMail() const;

    // "mailto:" with the recipients joined by commas and each one percent-encoded, then
    // "?subject=" when a subject is given.
    static QString MailtoLink(const QString& recipients, const QString& subject);

private:
    bool Open(const QString& address) const;

    QString FUrl;
    QString FEMail;
    QString FEMailSubject;
    TBrowserState FBrowserState = gwMaximized;
};
