#pragma once
// One sound at a time from an address (qrc:, file: or http(s):). The playing is done by the sound module,
// loaded with the first sound; where it is missing, a sound reports an error instead.
#include <QObject>
#include <QUrl>
#include <memory>

struct ZvukJadro;

class Zvuk : public QObject
{
    Q_OBJECT

public:
    explicit Zvuk(QObject *parent = nullptr);
    ~Zvuk() override;

    // Stops what plays and plays this.
    void prehraj(const QUrl &adresa);
    void zastav();

signals:
    void zastaveno(); // playing stopped: at the end or when stopped
    void chyba(const QString &popis); // the sound cannot be played (or the module is missing)

private:
    bool zajisti();
    std::unique_ptr<ZvukJadro> m_jadro;
};
