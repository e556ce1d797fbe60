// Not a test: pictures of the parameter grid at one window size, for a person to look at: the
// tiles with limits (one value below its lower limit, one above its upper one, one with equal
// limits, two chosen for the graph), then the plain tiles of every value format.
// Usage (under Xvfb or offscreen): grade_vitrine OUT_DIR WIDTH HEIGHT
#include "context/program_context.h"
#include "diagnosis/display/parametros_teste.h"
#include "support/vitrine.h"
#include "ui/params/grid_parametros.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

using namespace travenix;
using namespace travenix::teste;

namespace {

// Feeds the values one after another, as successive readings.
void Numeros(TClassParametro& p, std::initializer_list<float> valores) {
    for (float v : valores)
        ValorNumero(p, v);
}

// Some rows are chosen to test the limits: battery voltage ends at 11.2, below its lower limit of
// 12; engine speed reaches 3250, above 900; manifold pressure has equal limits of 30 and 30.
void ParametrosComLimites(TListaParametrosVG& l) {
    struct Linha {
        const char* Titulo;
        const char* Unidade;
        quint8 Formato;
        double Lo, Hi;
        std::initializer_list<float> Valores;
    };
    const Linha linhas[] = {
        {"Temperatura do motor", "°C", 0x11, 80, 105, {82, 91.4f}},
        {"Tensão da bateria", "V", 0x12, 12, 14.5, {12.6f, 11.2f}},
        {"Rotação do motor", "rpm", 0x82, 700, 900, {850, 3250}},
        {"Pressão no coletor", "kPa", 0x11, 30, 30, {30}},
        {"Sonda lambda 1", "V", 0x13, 0.1, 0.9, {0.45f, 0.62f}},
        {"Avanço de ignição", "°", 0x11, -10, 40, {12.5f}},
        {"Carga do motor", "%", 0x82, 0, 100, {18, 21}},
        {"Posição da borboleta", "%", 0x11, 0, 100, {3.1f}},
        {"Pressão do combustível", "bar", 0x12, 2.5, 4, {3.52f}},
        {"Temperatura do catalisador", "°C", 0x82, 300, 850, {612}},
        {"Correção lambda", "%", 0x11, -25, 25, {-1.5f, 2.5f}},
        {"Fluxo de ar", "g/s", 0x12, 2, 250, {4.18f}},
    };
    // Pre-increment makes the ids start at 101, and the same id is used for the unit.
    quint32 id = 100;
    for (const Linha& linha : linhas) {
        TClassParametroVG* p = AddParametroVG(l, ++id, QString::fromUtf8(linha.Titulo),
                                              linha.Formato, linha.Lo, linha.Hi);
        p->AddUnidade(id, QString::fromUtf8(linha.Unidade));
        Numeros(*p, linha.Valores);
    }
    // Items 0 and 6, engine temperature and engine load, are the two marked for the graph.
    l.Items(0)->SetGraficoSelecionado(true);
    l.Items(6)->SetGraficoSelecionado(true);
}

void ParametrosSemLimites(TListaParametros& l) {
    auto numero = [&](quint32 id, const char* titulo, const char* unidade, quint8 formato,
                      std::initializer_list<float> valores) {
        TClassParametro* p = AddParametro(l, id, QString::fromUtf8(titulo), formato);
        // An empty unit string skips AddUnidade, so the tile has no unit.
        if (*unidade)
            p->AddUnidade(id, QString::fromUtf8(unidade));
        Numeros(*p, valores);
        return p;
    };
    // Texts arrive in chunks; the other formats take their four bytes whole.
    auto texto = [&](quint32 id, const char* titulo, quint8 formato, const QByteArray& valor) {
        TClassParametro* p = AddParametro(l, id, QString::fromUtf8(titulo), formato);
        if (formato == 0x6F)
            ValorTexto(*p, valor);
        else
            p->SetValue(BytesToHexa(valor));
    };
    numero(1, "Velocidade do veículo", "km/h", 0x82, {0, 42});
    numero(2, "Temperatura do ar admitido", "°C", 0x11, {24.5f, 27.25f});
    numero(3, "Tempo de injeção", "ms", 0x13, {2.345f, 3.1f});
    texto(4, "Número do chassi", 0x6F, "9BWZZZ377VT004251");
    texto(5, "Versão do software", 0x6F, "V2.41");
    numero(6, "Tempo desde a partida", "", 0x91, {3725});
    numero(7, "Estado do compressor", "", 0x8F, {1});
    // The explicit length of 4 keeps the embedded zero byte, which a plain C string would cut off.
    texto(8, "Código do imobilizador", 0x8E, QByteArray("\x12\xAB\x00\x7F", 4));
    texto(9, "Letras de calibração", 0x60, "K3P");
    texto(10, "Entradas digitais", 0x93, QByteArray("\x80\x00\x00\x01", 4));
    numero(11, "Ajuste de combustível de longo prazo", "%", 0x11, {-3.1f, 1.6f});
    // Gets no value, so one tile shows a parameter with nothing read.
    AddParametro(l, 12, QStringLiteral("Correção de marcha lenta"), 0x12);
    // Left with its selection off, to picture how the grid treats an unselected parameter.
    numero(13, "Não selecionado", "", 0x12, {1})->SetSelecionado(false);
}

class Vitrine {
public:
    // The members are built in declaration order: Logs comes before Diag, so its path exists when
    // Diag is built from it.
    explicit Vitrine(const teste::TPedidoVitrine& pedido)
        : FPedido(pedido), Diag(Logs.path() + u'/') {
        // The scale is computed before any widget is built, so the grid is created at that scale.
        CalculaEscala(Contexto(), FPedido.Largura, FPedido.Altura);
        ParametrosComLimites(Diag.ParametrosCVG());
        ParametrosSemLimites(Diag.ParametrosSVG());
        Host.setStyleSheet(QStringLiteral("background: #ECEFF1;"));
        Host.resize(FPedido.Largura, FPedido.Altura);
        // The grid is a child of Host, so Host owns and deletes it; the raw pointer is kept only
        // for access.
        Grid = new TClassGridParametros(&Host, Diag, static_cast<float>(FPedido.Largura),
                                        static_cast<float>(FPedido.Altura));
        Grid->resize(FPedido.Largura, FPedido.Altura);
        Host.show();
    }

    void Foto(const QString& nome) {
        const QString arquivo = FPedido.Arquivo(QStringLiteral("grade_") + nome);
        teste::FotoVitrine(Host, arquivo, 300);
        QTextStream(stdout) << arquivo << "\n";
    }

    teste::TPedidoVitrine FPedido;
    QTemporaryDir Logs;
    TClassDiagTarvik Diag;
    QWidget Host;
    TClassGridParametros* Grid;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto pedido = teste::TPedidoVitrine::Le(argc, argv);
    // Exit code 2 when the arguments cannot be read as a request.
    if (!pedido)
        return 2;
    // Holds the Brazilian locale for the whole run, so numbers in the pictures are formatted the
    // same way on any machine.
    TLocaleFixo local(LocaleBrasil());
    Vitrine v(*pedido);
    v.Foto(QStringLiteral("limites"));
    // Turns the graph view off before the second picture, which the header describes as the plain
    // tiles of every format.
    v.Grid->SetVisualGraph(false);
    v.Foto(QStringLiteral("formatos"));
    return 0;
}
