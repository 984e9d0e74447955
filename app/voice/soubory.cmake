list(APPEND APP_SOURCES
  voice/hlas_sluzby.h voice/hlas_sluzby.cpp
  voice/media_mistnost.h voice/media_mistnost.cpp
  voice/titulky.h voice/titulky.cpp
  voice/hlas.h voice/hlas.cpp
  voice/hlas_stavy.h voice/hlas_stavy.cpp
  voice/hlas_pruh.h voice/hlas_pruh.cpp
  voice/webrtc_jadro.h voice/webrtc_spojeni.h voice/webrtc_spojeni.cpp
  voice/janus_mistnost.h voice/janus_mistnost.cpp
)
list(APPEND APP_QML voice/HlasPruh.qml voice/TitulkyBlok.qml)
# The media client: Janus's JSON API over a WebSocket, WebRTC through GStreamer's webrtcbin in the voice
# module (see the app's CMakeLists).
target_link_libraries(app PUBLIC Qt6::WebSockets)
