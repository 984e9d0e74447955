#pragma once
// The sign-in screen's browser route: open the site's sign-in page; the sign-in link coming back finishes it.
#include <QObject>
#include <QQmlEngine>

class PrihlaseniStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool otevira READ otevira NOTIFY oteviraChanged)
    // The sign-in page was handed to the system: the screen says where it is, in case no browser showed it
    // (the system reports success whether or not a browser took the address).
    Q_PROPERTY(bool predano READ predano NOTIFY oteviraChanged)
    Q_PROPERTY(QString adresa READ adresa CONSTANT)

public:
    explicit PrihlaseniStav(QObject *parent = nullptr) : QObject(parent) { }
    bool otevira() const { return m_otevira; }
    bool predano() const { return m_predano; }
    QString adresa() const { return adresaPrihlaseni(); }
    // Opens "/member/appstart.php?cil=win" on the site; a failure shows "otevrit_nejde".
    Q_INVOKABLE void prihlasPresProhlizec();
    // Puts the sign-in address on the clipboard.
    Q_INVOKABLE void kopiruj() const;
    static QString adresaPrihlaseni();

signals:
    void oteviraChanged();

private:
    bool m_otevira = false;
    bool m_predano = false;
};
