#pragma once
// Queue notifiers shared by the play tab and the ready check: the queue penalty and the dropped-from-queue
// notice.
#include <QObject>
#include <QQmlEngine>

class FrontaSdilene : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qint64 trestDo READ trestDo WRITE setTrestDo NOTIFY zmena)
    Q_PROPERTY(int trestPocetDnes READ trestPocetDnes WRITE setTrestPocetDnes NOTIFY zmena)
    Q_PROPERTY(QString frontaVyhozen READ frontaVyhozen WRITE setFrontaVyhozen NOTIFY zmena)

public:
    static FrontaSdilene *ja();
    static FrontaSdilene *create(QQmlEngine *, QJSEngine *);

    qint64 trestDo() const { return m_trestDo; } // unix second the penalty ends; 0 or past = none
    void setTrestDo(qint64 t);
    int trestPocetDnes() const { return m_trestPocetDnes; }
    void setTrestPocetDnes(int n);
    QString frontaVyhozen() const { return m_frontaVyhozen; } // the server's reason; empty = nothing to show
    void setFrontaVyhozen(const QString &duvod);
    // Seconds of penalty left now.
    qint64 trestZbyva() const;

signals:
    void zmena();

private:
    friend class Relace;
    explicit FrontaSdilene(QObject *parent = nullptr);
    qint64 m_trestDo = 0;
    int m_trestPocetDnes = 0;
    QString m_frontaVyhozen;
};
