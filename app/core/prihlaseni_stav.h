#pragma once
// The sign-in screen's browser route: open the site's sign-in page; the sign-in link coming back finishes it.
#include <QObject>
#include <QQmlEngine>

class PrihlaseniStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool otevira READ otevira NOTIFY oteviraChanged)

public:
    explicit PrihlaseniStav(QObject *parent = nullptr) : QObject(parent) { }
    bool otevira() const { return m_otevira; }
    // Opens "/member/appstart.php?cil=win" on the site; a failure shows "otevrit_nejde".
    Q_INVOKABLE void prihlasPresProhlizec();
    static QString adresaPrihlaseni();

signals:
    void oteviraChanged();

private:
    bool m_otevira = false;
};
