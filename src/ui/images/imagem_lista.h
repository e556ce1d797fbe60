#pragma once

#include <QString>
#include <QWidget>

namespace travenix {

// A picture from the picture module, drawn at the widget's size: Cobre fills the widget and
// crops what overflows (backgrounds), Ajusta fits the whole picture, centred (logos, icons).
class TImagemLista : public QWidget {
    Q_OBJECT
public:
    enum class Modo { Cobre, Ajusta };

    TImagemLista(const QString& objeto, Modo modo, QWidget* parent = nullptr);

    const QString& Nome() const { return FNome; }
    void SetNome(const QString& nome);
    // Where the picture lands inside the widget for its current size.
    QRect AreaImagem() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Modo FModo;
    QString FNome;
};

} // namespace travenix
