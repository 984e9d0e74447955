#pragma once
// The island code block of the top bar and the strip: copy the code (the label says "copied" for 3 s after a
// copy) and play (open the island link).
#include <QObject>
#include <QQmlEngine>

class KodOstrova : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kod READ kod CONSTANT)
    Q_PROPERTY(bool zkopirovano READ zkopirovano NOTIFY zkopirovanoChanged)

public:
    static constexpr const char *kKod = "4071-2259-8163";
    static constexpr int kZpetMs = 3000;

    explicit KodOstrova(QObject *parent = nullptr) : QObject(parent) { }
    QString kod() const { return QString::fromLatin1(kKod); }
    bool zkopirovano() const { return m_zkopirovano; }

    Q_INVOKABLE void kopiruj();
    // Opens the island link address; false (after a message bar) when it could not be opened.
    Q_INVOKABLE bool hraj();

signals:
    void zkopirovanoChanged();
    // The member went to play (the chat state listens to this once it exists).
    void jdeHrat();

private:
    bool m_zkopirovano = false;
};
