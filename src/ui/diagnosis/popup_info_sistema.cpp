/*
 * Builds the system information panel on the popup base: a content widget in the base's centre
 * rectangle, holding a title, a close icon and a word-wrapped text. Mostra moves the panel onto
 * the given screen, sets the text and scales it. It then sets the panel's height to fit the
 * wrapped text and shows it. FConteudo is a QPointer, so once the content widget is destroyed,
 * Mostra does nothing and Texto returns an empty string.
 */
#include "ui/diagnosis/popup_info_sistema.h"

#include "context/program_context.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/imagem_icone.h"
#include "ui/toolkit/label_texto.h"
#include "ui/toolkit/preenchimento.h"
#include "ui/toolkit/retangulo.h"
#include "ui/toolkit/tema.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace travenix {

namespace {

constexpr double AlturaMinima = 200;
constexpr double AlturaCabecalho = 40;
constexpr double Margem = 16;
constexpr double FonteTitulo = 17;
constexpr double FonteTexto = 15;
constexpr double MargemLateralPainel = 20;

} // namespace

// The labels and the icon are children of FConteudo; declaring FConteudo first in the class makes
// it exist before they are built.
TPopupInfoSistema::TPopupInfoSistema()
    : TClassPopupBase(AlturaMinima), FConteudo(new QWidget(FFundo.RetCentro())),
      lblTituloInfo(
          CriaLabelTexto(QStringLiteral("lblTituloInfo"), FConteudo, Qt::AlignCenter, false)),
      lblInfoSistema(CriaLabelTexto(QStringLiteral("lblInfoSistema"), FConteudo,
                                    Qt::AlignLeft | Qt::AlignVCenter, true)),
      imgFechar(new TImagemIcone(QStringLiteral("imgFecharInfo"), TImagemIcone::Desenho::Fechar,
                                 FConteudo)) {
    FConteudo->setObjectName(QStringLiteral("frmPopupInfoSistema"));
    new TPreenchimento(FConteudo);
    lblTituloInfo->setText(QStringLiteral("Informações do sistema"));
    lblInfoSistema->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(lblTituloInfo, 1);
    cabecalho->addWidget(imgFechar);
    auto* layout = new QVBoxLayout(FConteudo);
    layout->addLayout(cabecalho);
    layout->addWidget(lblInfoSistema, 1);
    FFundo.SetMargem(MargemLateralPainel);
    // With FConteudo as the context, the connection ends when the content widget is destroyed.
    QObject::connect(imgFechar, &TImagemIcone::Clicado, FConteudo, [this] { Fecha(); });
}

void TPopupInfoSistema::AplicaEscala() {
    const TEscala e(Contexto().FatorEscala);
    e.AplicaEstiloTexto(lblTituloInfo, Tema::CorTextoEscuro, FonteTitulo, true);
    e.AplicaEstiloTexto(lblInfoSistema, Tema::CorTextoEscuro, FonteTexto);
    imgFechar->setFixedSize(e(AlturaCabecalho), e(AlturaCabecalho));
    FConteudo->layout()->setContentsMargins(e(Margem), e(Margem / 2), e(Margem / 2), e(Margem));
    FConteudo->layout()->setSpacing(e(Margem / 2));
}

void TPopupInfoSistema::Mostra(QWidget* tela, const QString& texto) {
    if (!FConteudo)
        return;
    SetParent(tela);
    lblInfoSistema->setText(texto);
    AplicaEscala();
    // The panel grows with the text: long names wrap onto more lines.
    const TEscala e(Contexto().FatorEscala);
    // The text's width is the centre width minus the left margin and the half margin on the right
    // that AplicaEscala sets, and never less than 1.
    const int largura = std::max(1, FFundo.RetCentro()->width() - e(Margem * 1.5));
    const int alturaTexto = QFontMetrics(lblInfoSistema->font())
                                .boundingRect(QRect(0, 0, largura, 100000), Qt::TextWordWrap, texto)
                                .height();
    // The height is in unscaled units: the wrapped text plus the header and three margins, divided
    // by the factor, and never below the minimum. At factor 1, a text 120 high gives 120 + 40 + 48
    // = 208; a text 80 high gives 168, so 200 is used.
    SetHeight(std::max(AlturaMinima,
                       (alturaTexto + e(AlturaCabecalho + Margem * 3)) / double(e.Fator())));
    Show();
}

void TPopupInfoSistema::Fecha() {
    // Hiding only when the panel is not already closed keeps repeated clicks harmless.
    if (!Fechado())
        FFundo.Hide();
}

QString TPopupInfoSistema::Texto() const {
    return FConteudo ? lblInfoSistema->text() : QString();
}

} // namespace travenix
