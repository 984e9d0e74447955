#pragma once
// Draws every mention in a text field in gold and bold while the member types; the rest keeps the field's style.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>

class ZvyrazneniZminek : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *dokument READ dokument WRITE setDokument NOTIFY dokumentChanged)

public:
    explicit ZvyrazneniZminek(QObject *parent = nullptr) : QObject(parent) { }
    QQuickTextDocument *dokument() const { return m_dokument; }
    void setDokument(QQuickTextDocument *d);

signals:
    void dokumentChanged();

private:
    QPointer<QQuickTextDocument> m_dokument;
    QPointer<QSyntaxHighlighter> m_zvyrazneni;
};
