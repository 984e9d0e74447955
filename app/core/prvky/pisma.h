#pragma once
// The app's own fonts: Inter for text and a wide, heavy display face for the capitals of display texts. Both
// are embedded with their licences; `nactiPisma()` registers them once (the start calls it; QML's `Pisma`
// calls it too, so tests and tools get the same faces). A face the system's fonts already have (Debian's
// fonts-inter) is taken from there.
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

// Registers the embedded fonts with the font database; safe to call more than once. False when a file failed.
bool nactiPisma();
// The families of the app's faces, embedded or found on the system, in file order.
QStringList nactenaPisma();

class Pisma : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString druk READ druk CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    static Pisma *ja();
    static Pisma *create(QQmlEngine *, QJSEngine *);

    // Family of the display face (the stand-in for "DrukWide").
    static QString druk();
    // Family of the text face.
    static QString text();

private:
    explicit Pisma(QObject *parent = nullptr) : QObject(parent) { }
};
