// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtZugang.h"

#include "QtPeers.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace platform::qt {

namespace {

// The widget whose focus readers have been told of; caret reports of another are held back.
QPointer<QObject>& GemeldeterFokus() {
    static QPointer<QObject> fokus;
    return fokus;
}

// Set while a description is put back after it was said: readers are not to hear it.
bool& Still() {
    static bool still = false;
    return still;
}

bool Weglassen(const QAccessibleEvent* e) {
    QObject* o = e->object();
    switch (e->type()) {
    case QAccessible::Focus:
        GemeldeterFokus() = o;
        return false;
    case QAccessible::DescriptionChanged:
        return Still();
    case QAccessible::ValueChanged:
        // Readers say a slider's value as its number (Orca 43 reads no value text from Qt); the load
        // it stands for is said in its place.
        return dynamic_cast<const SchieberWidget*>(o) != nullptr;
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        // A field selects its text as it takes the focus, before Qt reports the focus; Orca takes such
        // a caret for the focus and then keeps quiet about the field.
        return qobject_cast<const QLineEdit*>(o) && o == QApplication::focusWidget() &&
               GemeldeterFokus() != o;
    default:
        return false;
    }
}

void Filter(QAccessibleEvent* e) {
    if (Weglassen(e))
        return;
    if (QPlatformIntegration* plattform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* zugang = plattform->accessibility())
            zugang->notifyAccessibilityUpdate(e);
}

} // namespace

void InstalliereZugangsfilter() {
    static bool installiert = false;
    if (installiert)
        return;
    installiert = true;
    QAccessible::installUpdateHandler(Filter);
}

void SageUeberFokus(const QString& text) {
    QWidget* w = QApplication::focusWidget();
    if (!w || text.isEmpty())
        return;
    const QString eigen = w->accessibleDescription();
    if (eigen == text) {
        QAccessibleEvent gesagt(w, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&gesagt);
        return;
    }
    // Readers take the text from the event as it goes out; the description is put back at once.
    w->setAccessibleDescription(text);
    Still() = true;
    w->setAccessibleDescription(eigen);
    Still() = false;
}

} // namespace platform::qt
