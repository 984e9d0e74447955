#pragma once
// Lets QML texts written as qsTr(<key>) come from the translation table, so a language change redraws every
// shown text in place (QQmlEngine::retranslate) without losing where the member is.
#include <QTranslator>

class SlovaPrekladac : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *kontext, const char *text, const char *upresneni, int n) const override;
    bool isEmpty() const override { return false; }
};
