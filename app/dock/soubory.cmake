# The dock: pinned rooms with their unread counts and live voice, above chat and voice.
list(APPEND APP_SOURCES
  dock/dok.h dock/dok.cpp
)
list(APPEND APP_QML dock/DokVrstva.qml dock/DokKolecko.qml dock/DokPanel.qml dock/DokVybirac.qml)
