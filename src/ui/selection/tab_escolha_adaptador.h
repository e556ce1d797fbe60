#pragma once

#include "selection/sistema_selecionado.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace travenix {

// The choice between a system's two cable adapters (tbiEscolherAdaptador): both pictures side
// by side with their names; a click on one answers with that adapter's id.
class TTabEscolhaAdaptador : public QWidget {
    Q_OBJECT
public:
    explicit TTabEscolhaAdaptador(QWidget* parent);

    void SetEvent_Escolhido(std::function<void(qint64)> evento) {
        FEvent_Escolhido = std::move(evento);
    }
    void Preenche(const std::vector<TSistemaSelecionado::TAdaptador>& adaptadores);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct TLado {
        QLabel* Imagem;
        QLabel* Nome;
        qint64 Id = 0;
    };

    QLabel* lblEscolhaAdaptador;
    TLado FLados[2];
    std::function<void(qint64)> FEvent_Escolhido;
};

} // namespace travenix
