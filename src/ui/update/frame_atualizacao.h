#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;

namespace travenix {

class TFrameProgress;

// The update progress panel: the overall title and bar, then the current file's title and
// bar, on a vertical gradient.
class TframeAtualizacao : public QWidget {
    Q_OBJECT
public:
    explicit TframeAtualizacao(QWidget* parent = nullptr);

    // Empty titles, both bars at 0.
    void LimpaDados();
    void TituloAtualizacao(const QString& texto);
    void TituloArquivo(const QString& texto);
    void PorcentagemAtualizacao(int valor);
    void PorcentagemArquivo(int valor);
    // The background gradient, top to bottom (ARGB).
    void SetCores(std::uint32_t corInicio, std::uint32_t corFim);
    // Sizes the texts and bars for the given scale; the height the panel wants follows.
    void AplicaEscala(float fator);

private:
    void AplicaEstilo();

    std::uint32_t FCorInicio = 0xFF293038;
    std::uint32_t FCorFim = 0xFF334557;
    float FFator = 1;

    QWidget* retFundoAtualizacao;
    QLabel* lblAtualizacao;
    TFrameProgress* pgbAtualizacao;
    QLabel* lblArquivo;
    TFrameProgress* pgbArquivo;
};

} // namespace travenix
