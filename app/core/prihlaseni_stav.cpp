#include "prihlaseni_stav.h"
#include "adresy.h"
#include "navigace.h"
#include "prohlizec.h"
#include "slova.h"

QString PrihlaseniStav::adresaPrihlaseni()
{
    return Adresy::site() + QStringLiteral("/member/appstart.php?cil=win");
}

void PrihlaseniStav::prihlasPresProhlizec()
{
    m_otevira = true;
    emit oteviraChanged();
    if (!Prohlizec::otevri(adresaPrihlaseni()))
        Navigace::ja()->zprava(S::t(QStringLiteral("otevrit_nejde")));
    m_otevira = false;
    emit oteviraChanged();
}
