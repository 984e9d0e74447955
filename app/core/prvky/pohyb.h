#pragma once
// Whether the member asked for reduced motion. Qt does not report the platform's setting, so it starts from the
// environment variable KORVALE_REDUCED_MOTION ("1" = reduced) and can be changed at run time; animated elements
// (the falling petals, the hover lift, glosses) read `Pohyb.omezeny` and hold still while it is true.
#include <QObject>
#include <QQmlEngine>

class Pohyb : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool omezeny READ omezeny WRITE nastavOmezeny NOTIFY omezenyChanged)

public:
    static Pohyb *ja();
    static Pohyb *create(QQmlEngine *, QJSEngine *);

    bool omezeny() const { return m_omezeny; }
    void nastavOmezeny(bool omezeny);

signals:
    void omezenyChanged();

private:
    explicit Pohyb(QObject *parent = nullptr);
    bool m_omezeny = false;
};
