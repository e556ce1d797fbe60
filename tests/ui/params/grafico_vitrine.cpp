// Not a test: pictures of the live graph screen at one window size, for a person to look at:
// one chart with one and with four parameters, the split charts with two and four, and the
// paused graph. The graph runs over a diagnosis on the device simulator, whose clock drives it.
// Usage (under Xvfb): grafico_vitrine OUT_DIR WIDTH HEIGHT
#include "ui/diagnosis/vitrine_diagnostico.h"
#include "ui/params/frm_param_grafico.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/frm_status.h"
#include "ui/toolkit/retangulo.h"

#include <QApplication>
#include <QPushButton>

using namespace travenix;

namespace {

// System 1000 of the small catalogue (it asks about air conditioning) with four signals that
// move, so the lines have something to show.
const QByteArray Cenario = R"({"formato": "tarvik-sim/1", "versao": "HUB 1.0", "sistema": 1000,
    "uce": {"codigo": "UCE-42", "atraso_ms": 300, "mensagens": []},
    "informacoes": [{"comando": "40", "aceitas": [1]}],
    "parametros": [
        {"id": 11, "formato": "82", "sinal": {"tipo": "seno", "media": 850, "amplitude": 120,
                                              "periodo_ms": 9000}},
        {"id": 12, "formato": "82", "sinal": {"tipo": "rampa", "de": 60, "ate": 92,
                                              "periodo_ms": 30000}},
        {"id": 13, "formato": "82", "sinal": {"tipo": "passeio", "valor": 13.8, "passo": 0.05,
                                              "min": 13.2, "max": 14.4}},
        {"id": 14, "formato": "82", "sinal": {"tipo": "seno", "media": 45, "amplitude": 20,
                                              "periodo_ms": 4000}}]})";

const struct {
    int ID;
    const char* Titulo;
} Parametros[] = {{11, "ROTAÇÃO DO MOTOR"},
                  {12, "TEMPERATURA DO LIQUIDO DE ARREFECIMENTO"},
                  {13, "TENSÃO DA BATERIA"},
                  {14, "PRESSÃO ABSOLUTA DO COLETOR/ADMISSÃO"}};

class Vitrine : public teste::TVitrineDiagnostico {
public:
    explicit Vitrine(const teste::TPedidoVitrine& pedido)
        : TVitrineDiagnostico(pedido, QStringLiteral("grafico"), 300) {
        Tela.Sim.Armazenamento().Grava(QStringLiteral("01000.flx"), Cenario);
        Tela.Frm->DownloadDoSistema({}, Tela.Selecao.AdaptadorProg);
    }

    // Up to the vehicle link, with the four parameters in the session as the parameter screen
    // would have read them.
    bool Comunica() {
        if (!Tela.RodaAte([] { return ControllerMensagemVisivel(); }, 20000))
            return false;
        emit FormMensagem().findChild<TRetangulo*>(QStringLiteral("retBtn01"))->Clicado();
        if (!Tela.RodaAte([] { return !FormStatus().Visivel(); }, 20000))
            return false;
        for (const auto& p : Parametros) {
            auto param = std::make_unique<TClassParametro>();
            param->SetID(static_cast<quint32>(p.ID));
            param->SetTitulo(QString::fromUtf8(p.Titulo));
            param->SetFormato(0x82);
            Tela.Diag->ParametrosSVG().Add(std::move(param));
        }
        return true;
    }

    // The graph of the first qtd parameters after 25 s, split or paused when asked.
    void Foto(const QString& nome, int qtd, bool separa, bool pausa) {
        Tela.Diag->SetGraficoUnchecked();
        for (int i = 0; i < qtd; ++i)
            Tela.Diag->GetParam(static_cast<quint32>(Parametros[i].ID))
                ->SetGraficoSelecionado(true);
        TfrmParamGrafico grafico(Ambiente, &Tela.Host);
        grafico.setGeometry(Tela.Host.rect());
        grafico.raise();
        grafico.IniciarGraf();
        Tela.Roda(25000);
        if (separa)
            grafico.findChild<QPushButton*>(QStringLiteral("rdrSeparar"))->click();
        if (pausa)
            grafico.findChild<QPushButton*>(QStringLiteral("rdrPausar"))->click();
        grafico.Desenha();
        TVitrineDiagnostico::Foto(nome);
    }

    TAmbienteDiagnostico Ambiente{*Tela.Diag,
                                  *DmTravenix(),
                                  {},
                                  Tela.Selecao,
                                  Tela.Historico,
                                  Tela.Timers.Fabrica(),
                                  [this](int ms) { Tela.Sim.Avanca(ms); },
                                  [this] {
                                      return Tela.Sim.Agora();
                                  }};
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    if (!pedido)
        return 2;
    Vitrine v(*pedido);
    if (!v.Comunica())
        return 1;
    v.Foto(QStringLiteral("unico1"), 1, false, false);
    v.Foto(QStringLiteral("unico4"), 4, false, false);
    v.Foto(QStringLiteral("separado2"), 2, true, false);
    v.Foto(QStringLiteral("separado4"), 4, true, false);
    v.Foto(QStringLiteral("pausado"), 3, false, true);
    return 0;
}
