/*
 * A QTabBar lies as a child widget along the top of the panel, and its currentChanged signal is
 * passed on as OnChange. SetTabs and SetTabIndex hold FProgramm set meanwhile, which keeps their
 * own changes silent.
 */
#include "TTabControl.h"

#include "TAnwendung.h"

#include <QEvent>
#include <QTabBar>

TTabControl::TTabControl(QWidget* parent) : TPanel(parent), FTabs(new QTabBar(this)) {
    const QColor grund = palette().color(QPalette::Button);
    // Red goes into the high byte: red 1, green 2 and blue 3 give 0x010203.
    SetColor((static_cast<TColor>(grund.red()) << 16) | (static_cast<TColor>(grund.green()) << 8) |
             static_cast<TColor>(grund.blue()));
    SetBevelRaised(true);
    FTabs->setDrawBase(true);
    FTabs->setExpanding(false);
    FTabs->setUsesScrollButtons(true);
    // Narrow tabs, so that all five captions of the help pages fit into one row.
    FTabs->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 4px; }"));
    FTabs->setFocusPolicy(Qt::TabFocus);
    setFocusProxy(FTabs);
    connect(FTabs, &QTabBar::currentChanged, this, [this](int) {
        if (!FProgramm && OnChange)
            TAnwendung::Ausfuehren([this] { OnChange(this); });
    });
}

void TTabControl::SetTabs(const QStringList& tabs) {
    // Removing and adding tabs moves the current index, which the bar signals like a user's
    // choice.
    FProgramm = true;
    while (FTabs->count() > 0)
        FTabs->removeTab(0);
    for (const QString& t : tabs)
        FTabs->addTab(t);
    FProgramm = false;
}

int TTabControl::TabIndex() const {
    return FTabs->currentIndex();
}

void TTabControl::SetTabIndex(int index) {
    FProgramm = true;
    FTabs->setCurrentIndex(index);
    FProgramm = false;
}

void TTabControl::resizeEvent(QResizeEvent* event) {
    TPanel::resizeEvent(event);
    // Two pixels stay free at the left, top and right, so the bar does not cover the bevel.
    FTabs->setGeometry(2, 2, width() - 4, FTabs->sizeHint().height());
}

void TTabControl::changeEvent(QEvent* event) {
    TPanel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FTabs->setFont(font());
}
