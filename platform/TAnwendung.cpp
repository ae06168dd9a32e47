/*
 * Keeps the application title and the error display in function-local statics and routes
 * exceptions from event handlers to that display. Ausfuehren catches what a handler throws,
 * ZeigeFehler passes the message through Fehlertext, and the current Fehleranzeige shows it under
 * the title.
 */
#include "TAnwendung.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include <exception>

namespace TAnwendung {

namespace {

QString& TitelSpeicher() {
    static QString titel;
    return titel;
}

void StandardAnzeige(const QString& caption, const QString& text) {
    // The active window becomes the parent, so the box is modal over it; exec blocks until the box
    // is closed.
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

Fehleranzeige& AnzeigeSpeicher() {
    static Fehleranzeige anzeige = StandardAnzeige;
    return anzeige;
}

void ZeigeFehler(const QString& meldung) {
    AnzeigeSpeicher()(Title(), Fehlertext(meldung));
}

} // namespace

void SetTitle(const QString& title) {
    TitelSpeicher() = title;
}

QString Title() {
    return TitelSpeicher();
}

QString Fehlertext(const QString& meldung) {
    if (!meldung.isEmpty() && meldung.back() > QChar(u'.'))
        return meldung + QChar(u'.');
    return meldung;
}

void Ausfuehren(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ZeigeFehler(QString::fromUtf8(e.what()));
    } catch (...) {
        ZeigeFehler(QStringLiteral("Unbekannter Fehler"));
    }
}

void SetFehleranzeige(Fehleranzeige anzeige) {
    // An empty function brings back the message box, so ZeigeFehler does not end up calling an
    // empty std::function, which would throw std::bad_function_call.
    AnzeigeSpeicher() = anzeige ? std::move(anzeige) : Fehleranzeige(StandardAnzeige);
}

void RegistriereSchriftersatz() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

} // namespace TAnwendung
