/*
 * Builds the update progress panel as a styled background widget that holds two title-and-bar
 * pairs in a vertical layout. The title and percentage setters forward to the labels and the
 * TFrameProgress bars. SetCores and AplicaEscala store their value and rerun AplicaEstilo.
 * AplicaEstilo rebuilds the gradient style sheet, the scaled text style and heights, and the
 * layout margins and spacing, then fixes the panel's height to the layout's size hint.
 */
#include "ui/update/frame_atualizacao.h"

#include "ui/toolkit/escala.h"
#include "ui/update/frame_progress.h"

#include <QColor>
#include <QLabel>
#include <QVBoxLayout>

namespace travenix {

namespace {

// The title text colour, the same value as Tema::CorMarcaTodos.
constexpr std::uint32_t CorTitulos = 0xFF23B2F3;
// Logical sizes (see TEscala).
constexpr double TamanhoTitulo = 15;
constexpr double AlturaTitulo = 24;
constexpr double AlturaBarra = 14;
constexpr double Margem = 16;
constexpr double Espaco = 6;

QLabel* CriaTitulo(const QString& nome, QWidget* pai) {
    auto* titulo = new QLabel(pai);
    titulo->setObjectName(nome);
    titulo->setAlignment(Qt::AlignCenter);
    // A long file name must not widen the panel beyond the screen.
    titulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return titulo;
}

} // namespace

TframeAtualizacao::TframeAtualizacao(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frameAtualizacao1"));
    retFundoAtualizacao = new QWidget(this);
    retFundoAtualizacao->setObjectName(QStringLiteral("retFundoAtualizacao"));
    // Without WA_StyledBackground, a plain QWidget does not paint the background its style sheet
    // sets.
    retFundoAtualizacao->setAttribute(Qt::WA_StyledBackground);
    lblAtualizacao = CriaTitulo(QStringLiteral("lblAtualizacao"), retFundoAtualizacao);
    pgbAtualizacao = new TFrameProgress(QStringLiteral("pgbAtualizacao"), retFundoAtualizacao);
    lblArquivo = CriaTitulo(QStringLiteral("lblArquivo"), retFundoAtualizacao);
    pgbArquivo = new TFrameProgress(QStringLiteral("pgbArquivo"), retFundoAtualizacao);

    auto* coluna = new QVBoxLayout(retFundoAtualizacao);
    coluna->addWidget(lblAtualizacao);
    coluna->addWidget(pgbAtualizacao);
    coluna->addWidget(lblArquivo);
    coluna->addWidget(pgbArquivo);
    auto* fundo = new QVBoxLayout(this);
    fundo->setContentsMargins(0, 0, 0, 0);
    fundo->addWidget(retFundoAtualizacao);
    // Styling runs once here so the panel has its colours, sizes and height before any setter is
    // called.
    AplicaEstilo();
}

void TframeAtualizacao::LimpaDados() {
    lblAtualizacao->clear();
    lblArquivo->clear();
    pgbAtualizacao->SetValue(0);
    pgbArquivo->SetValue(0);
}

void TframeAtualizacao::TituloAtualizacao(const QString& texto) {
    lblAtualizacao->setText(texto);
}

void TframeAtualizacao::TituloArquivo(const QString& texto) {
    lblArquivo->setText(texto);
}

void TframeAtualizacao::PorcentagemAtualizacao(int valor) {
    // The int percentage goes into the bar's default 0..100 range, so 50 fills half the track.
    pgbAtualizacao->SetValue(static_cast<float>(valor));
}

void TframeAtualizacao::PorcentagemArquivo(int valor) {
    pgbArquivo->SetValue(static_cast<float>(valor));
}

void TframeAtualizacao::SetCores(std::uint32_t corInicio, std::uint32_t corFim) {
    FCorInicio = corInicio;
    FCorFim = corFim;
    AplicaEstilo();
}

void TframeAtualizacao::AplicaEscala(float fator) {
    FFator = fator;
    AplicaEstilo();
}

void TframeAtualizacao::AplicaEstilo() {
    const TEscala escala(FFator);
    retFundoAtualizacao->setStyleSheet(
        QStringLiteral("#retFundoAtualizacao { background: qlineargradient(x1:0, y1:0, x2:0, "
                       "y2:1, stop:0 %1, stop:1 %2); }")
            .arg(QColor::fromRgba(FCorInicio).name(QColor::HexArgb),
                 QColor::fromRgba(FCorFim).name(QColor::HexArgb)));
    for (QLabel* titulo : {lblAtualizacao, lblArquivo}) {
        escala.AplicaEstiloTexto(titulo, CorTitulos, TamanhoTitulo);
        // Fixed heights make the layout's size hint depend only on the scale, not on the titles'
        // texts.
        titulo->setFixedHeight(escala(AlturaTitulo));
    }
    for (TFrameProgress* barra : {pgbAtualizacao, pgbArquivo})
        barra->setFixedHeight(escala(AlturaBarra));
    auto* coluna = static_cast<QVBoxLayout*>(retFundoAtualizacao->layout());
    coluna->setContentsMargins(escala(Margem), escala(Margem), escala(Margem), escala(Margem));
    coluna->setSpacing(escala(Espaco));
    // The height is read only after the margins and spacing are set. At a scale where each size
    // maps to itself, this is 24+14+24+14, plus 3 spacings of 6 and 2 margins of 16, giving 126.
    setFixedHeight(coluna->sizeHint().height());
}

} // namespace travenix
