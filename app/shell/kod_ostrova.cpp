#include "kod_ostrova.h"
#include "../core/adresy.h"
#include "../core/prohlizec.h"
#include "../core/aplikace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

void KodOstrova::kopiruj()
{
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(kod());
    emit Aplikace::ja()->jdeHrat();
    emit jdeHrat();
    m_zkopirovano = true;
    emit zkopirovanoChanged();
    // Every copy sets its own timer, so the label returns 3 s after the first of quick repeated copies.
    QTimer::singleShot(kZpetMs, this, [this] {
        m_zkopirovano = false;
        emit zkopirovanoChanged();
    });
}

bool KodOstrova::hraj()
{
    emit Aplikace::ja()->jdeHrat();
    emit jdeHrat();
    return Prohlizec::otevri(Adresy::ostrov());
}
