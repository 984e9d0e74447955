// The sound module: one QMediaPlayer with its audio output.
#include "zvuk_jadro.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace {
class ZvukQt : public ZvukJadro
{
public:
    ZvukQt()
    {
        m_prehravac.setAudioOutput(&m_vystup);
        QObject::connect(&m_prehravac, &QMediaPlayer::playbackStateChanged, [this](QMediaPlayer::PlaybackState s) {
            if (s == QMediaPlayer::StoppedState && zastaveno)
                zastaveno();
        });
        QObject::connect(&m_prehravac, &QMediaPlayer::errorOccurred,
                         [this](QMediaPlayer::Error e, const QString &popis) {
                             if (e != QMediaPlayer::NoError && chyba)
                                 chyba(popis);
                         });
    }
    ~ZvukQt() override
    {
        // Stopping on the way out reports nothing to the owner, who is going too.
        zastaveno = {};
        chyba = {};
        m_prehravac.stop();
    }
    void prehraj(const QUrl &adresa) override
    {
        m_prehravac.stop();
        m_prehravac.setSource(adresa);
        m_prehravac.play();
    }
    void zastav() override { m_prehravac.stop(); }

private:
    QAudioOutput m_vystup;
    QMediaPlayer m_prehravac; // after the output: it goes first
};
} // namespace

extern "C" Q_DECL_EXPORT ZvukJadro *korvale_novy_zvuk() { return new ZvukQt; }
