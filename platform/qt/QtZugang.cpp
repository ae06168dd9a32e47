// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtZugang.h"

#include "QtPeers.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#if SOLAR_ATSPI
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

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

#if SOLAR_ATSPI
// Qt 6.4 sends a changed name or description to AT-SPI with the object in place of the text, so that
// Orca has nothing to say. Where Qt's connection to the accessibility bus is there, the change goes out
// as AT-SPI defines it, for the object Qt gave the widget.
bool SendeEigenschaft(QAccessibleEvent* e) {
    const bool name = e->type() == QAccessible::NameChanged;
    if (!name && e->type() != QAccessible::DescriptionChanged)
        return false;
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* zugang = e->accessibleInterface();
    if (!bus.isConnected() || !zugang || !zugang->isValid() || zugang->role() == QAccessible::Application)
        return false;
    const QString pfad =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(zugang));
    QDBusMessage meldung = QDBusMessage::createSignal(pfad, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                      QStringLiteral("PropertyChange"));
    QDBusArgument anwendung;
    anwendung.beginStructure();
    anwendung << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    anwendung.endStructure();
    const QString text = zugang->text(name ? QAccessible::Name : QAccessible::Description);
    meldung << (name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description")) << 0 << 0
            << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(anwendung);
    return bus.send(meldung);
}
#endif

void Weiter(QAccessibleEvent* e) {
#if SOLAR_ATSPI
    if (SendeEigenschaft(e))
        return;
#endif
    if (QPlatformIntegration* plattform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* zugang = plattform->accessibility())
            zugang->notifyAccessibilityUpdate(e);
}

void Filter(QAccessibleEvent* e) {
    if (Weglassen(e))
        return;
    // A tab strip taking the focus: readers are told of its chosen tab, not of the strip alone.
    if (e->type() == QAccessible::Focus && e->child() < 0)
        if (auto* leiste = qobject_cast<QTabBar*>(e->object()); leiste && leiste->currentIndex() >= 0) {
            QAccessibleEvent reiter(leiste, QAccessible::Focus);
            reiter.setChild(leiste->currentIndex());
            Weiter(&reiter);
            return;
        }
    Weiter(e);
}

// One tab of the help's tab strip.
class ReiterZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ReiterZugang(QTabBar* leiste, int index) : FLeiste(leiste), FIndex(index) {}

    bool isValid() const override { return FLeiste && FIndex < FLeiste->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FLeiste ? FLeiste->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FLeiste); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text art) const override {
        if (!isValid() || art != QAccessible::Name)
            return {};
        return QString(FLeiste->tabText(FIndex)).remove(QLatin1Char('&'));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = FLeiste->tabRect(FIndex);
        return QRect(FLeiste->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = true;
        s.selectable = true;
        s.selected = FIndex == FLeiste->currentIndex();
        s.focused = s.selected && FLeiste->hasFocus();
        s.invisible = !FLeiste->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType art) override {
        return art == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            FLeiste->setCurrentIndex(FIndex);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int Index() const { return FIndex; }

private:
    QPointer<QTabBar> FLeiste;
    int FIndex;
};

// The tab strip with its tabs as its only children: Qt's own counts its two scroll buttons among them,
// hidden or not, and a reader then says "2 of 7".
class ReiterleisteZugang : public QAccessibleWidget {
public:
    explicit ReiterleisteZugang(QTabBar* leiste) : QAccessibleWidget(leiste, QAccessible::PageTabList) {}
    ~ReiterleisteZugang() override {
        for (const QAccessible::Id id : FKinder)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Leiste()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (static_cast<int>(FKinder.size()) <= index)
            FKinder.push_back(QAccessible::registerAccessibleInterface(
                new ReiterZugang(Leiste(), static_cast<int>(FKinder.size()))));
        return QAccessible::accessibleInterface(FKinder[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        const auto* reiter = dynamic_cast<const ReiterZugang*>(kind);
        return reiter && reiter->Index() < childCount() && child(reiter->Index()) == kind ? reiter->Index()
                                                                                          : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = Leiste()->tabAt(Leiste()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return Leiste()->hasFocus() ? child(Leiste()->currentIndex()) : nullptr;
    }

private:
    QTabBar* Leiste() const { return static_cast<QTabBar*>(widget()); }

    mutable std::vector<QAccessible::Id> FKinder;
};

} // namespace

QAccessibleInterface* ReiterleisteZugangFuer(QTabBar* leiste) {
    return new ReiterleisteZugang(leiste);
}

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
