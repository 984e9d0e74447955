#pragma once
// The home shell's state: the selected tab, the long-lived services that run while the member is inside, and
// the app-wide requests to show a tab.
#include "../core/tab.h"

#include <QObject>
#include <QQmlEngine>

class DomovStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(bool siroke READ siroke WRITE setSiroke NOTIFY sirokeChanged)
    Q_PROPERTY(int zobrazenyTab READ zobrazenyTab NOTIFY tabChanged)

public:
    explicit DomovStav(QObject *parent = nullptr);
    ~DomovStav() override;

    int tab() const { return m_tab; }
    void setTab(int tab);
    bool siroke() const { return m_siroke; }
    // The window crossed the 900-px line; narrowing on the chat tab ends on the friends tab's chat sub-tab.
    void setSiroke(bool siroke);
    // Narrow windows have no chat destination: the chat tab shows the friends tab.
    int zobrazenyTab() const { return (!m_siroke && m_tab == Tab::Chat) ? int(Tab::Pratele) : m_tab; }

    // The shell appeared / went away.
    Q_INVOKABLE void zacni();
    Q_INVOKABLE void skonci();
    Q_INVOKABLE void poPrvnimSnimku();

signals:
    void tabChanged();
    void sirokeChanged();

private:
    void prevezmiChciTab();
    int m_tab = 0;
    bool m_siroke = false;
    bool m_bezi = false;
};
