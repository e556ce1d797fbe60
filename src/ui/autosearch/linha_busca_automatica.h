#pragma once

#include <QWidget>

class QLabel;

namespace travenix {

// One row of the automatic search's result list: the system's text, its status under it and
// its picture at the end. Sizes are logical; the screen scales them.
class TLinhaBuscaAutomatica : public QWidget {
    Q_OBJECT
public:
    static constexpr double Altura = 48;
    static constexpr double LadoImagem = 36;

    TLinhaBuscaAutomatica(const QString& ATexto, QWidget* parent);

    void SetStatus(const QString& ATexto);
    // The picture of that name (none when the picture module has no such picture).
    void SetImagem(const QString& ANome);
    QString Texto() const;
    QString StatusTexto() const;
    QString Imagem() const { return FImagem; }
    // Fonts and sizes for the program's scale.
    void Escala();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    QString FImagem;
    QLabel* ItemSelecao;
    QLabel* ItemStatus;
    QLabel* ItemImage;
};

} // namespace travenix
