# Shared screen elements: the clock helpers, reduced motion, fonts, the element rules and painted items, the
# QML elements, and their fonts (with licences) and pictures. Paths are relative to app/.
list(APPEND APP_INCLUDE_DIRS core/prvky)
list(APPEND APP_SOURCES
  core/prvky/hodiny.h core/prvky/hodiny.cpp
  core/prvky/pohyb.h core/prvky/pohyb.cpp
  core/prvky/pisma.h core/prvky/pisma.cpp
  core/prvky/prvky_pravidla.h core/prvky/prvky_pravidla.cpp
  core/prvky/lupiny.h core/prvky/lupiny.cpp
  core/prvky/prstenec.h core/prvky/prstenec.cpp
  core/prvky/rohy.h core/prvky/rohy.cpp
)
list(APPEND APP_QML
  core/prvky/DrukText.qml
  core/prvky/ZlatyText.qml
  core/prvky/ZlateTlacitko.qml
  core/prvky/Sklo.qml
  core/prvky/PriObnove.qml
  core/prvky/RadkyVRozvrzeni.qml
  core/prvky/MrizkaVRozvrzeni.qml
  core/prvky/CoJak.qml
  core/prvky/StitekHrat.qml
  core/prvky/CisloHrat.qml
  core/prvky/ObrazekPas.qml
  core/prvky/PruhKroku.qml
  core/prvky/SledujFokus.qml
  core/prvky/KrouzekOdpoctu.qml
  core/prvky/HlasyProuzek.qml
  core/prvky/InfoRadek.qml
  core/prvky/Prazdno.qml
  core/prvky/IkonaDlazdice.qml
  core/prvky/Iniciala.qml
  core/prvky/AvatarKV.qml
  core/prvky/FajfkaOdznak.qml
  core/prvky/StatistikyPas.qml
  core/prvky/SkloPanel.qml
  core/prvky/PopisekPanelu.qml
  core/prvky/ZivyStitek.qml
  core/prvky/TlacitkoPas.qml
  core/prvky/CisloTabule.qml
  core/prvky/VelkyKruh.qml
  core/prvky/SkinObrazek.qml
  core/prvky/AvatarSkin.qml
  core/prvky/TelefonUprostred.qml
  core/prvky/Zvednuti.qml
  core/prvky/Zare.qml
  core/prvky/Odkaz.qml
  core/prvky/ScenaKancelare.qml
)
# The fonts are a resource of their own, uncompressed (registered where they lie): the program's pages that are
# read for the screens' resources do not bring the fonts' pages into memory with them.
qt_add_resources(app pisma PREFIX /Korvale/core/prvky/pisma BASE core/prvky/pisma OPTIONS --no-compress FILES
  core/prvky/pisma/Inter-Regular.otf
  core/prvky/pisma/Inter-Medium.otf
  core/prvky/pisma/Inter-SemiBold.otf
  core/prvky/pisma/Inter-Bold.otf
  core/prvky/pisma/Inter-Black.otf
  core/prvky/pisma/LeagueSpartan-Black.otf
  core/prvky/pisma/LICENCE-Inter.txt
  core/prvky/pisma/LICENCE-LeagueSpartan.txt
)
list(APPEND APP_RESOURCES
  core/prvky/obrazky/silueta.svg
  core/prvky/obrazky/fajfka.svg
  core/prvky/obrazky/prazdno.svg
)
