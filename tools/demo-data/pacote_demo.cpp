#include "pacote_demo.h"

#include "common/falha.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace travenix {

namespace {

QString Hexa(uint valor, int digitos = 2) {
    return QStringLiteral("%1").arg(valor, digitos, 16, QChar(u'0')).toUpper();
}

// Status ids of STATUS_FALHA that a stored fault may carry.
constexpr int StatusFalhas[] = {1, 2, 3, 8, 9};

// The letter a generic fault frame carries in bits 1-3 of its status byte.
uint BitsLetra(quint16 dtc) {
    static const uint bits[] = {0x2, 0x4, 0x6, 0x8}; // P C B U
    return bits[dtc >> 14];
}

// A generic fault the device marks reserved (status bit 0) is shown by its raw code.
QJsonObject FalhaGenerica(const TFalhaGerada& falha, int statusId, int msg,
                          bool reservada = false) {
    const uint status =
        static_cast<uint>(statusId) << 4 | BitsLetra(falha.Dtc) | (reservada ? 1 : 0);
    return {{QStringLiteral("tipo"), QStringLiteral("generico")},
            {QStringLiteral("pagina"), falha.Dtc >> 8},
            {QStringLiteral("codigo"), Hexa(falha.Dtc & 0xFF)},
            {QStringLiteral("status"), Hexa(status)},
            {QStringLiteral("msg"), Hexa(static_cast<uint>(msg))}};
}

// The extended frame carries a two-byte additional message.
QJsonObject FalhaNova(const TFalhaGerada& falha, int statusId, int msg, bool permanente,
                      bool estendida) {
    QJsonObject objeto{
        {QStringLiteral("tipo"), estendida ? QStringLiteral("novo_ext") : QStringLiteral("novo")},
        {QStringLiteral("codigo"), Hexa(falha.Dtc >> 8) + u' ' + Hexa(falha.Dtc & 0xFF)},
        {QStringLiteral("status"), Hexa(static_cast<uint>(statusId))},
        {QStringLiteral("msg"),
         (estendida ? QStringLiteral("00 ") : QString()) + Hexa(static_cast<uint>(msg))}};
    if (permanente)
        objeto.insert(QStringLiteral("permanente"), true);
    return objeto;
}

// The older frames of injection units: a known SAE code, numbered in pages of 128, and a
// two-byte code the device itself calls reserved.
void FalhasAntigas(const std::vector<TFalhaGerada>& sae, int v, QJsonArray& lista) {
    for (size_t k = 0; k < sae.size(); ++k) {
        const TFalhaGerada& falha = sae[(static_cast<size_t>(v) * 17 + k) % sae.size()];
        if (falha.Dtc >> 7 > 0xFF)
            continue; // beyond the pages the frame can number
        lista.append(QJsonObject{{QStringLiteral("tipo"), QStringLiteral("conhecido")},
                                 {QStringLiteral("pagina"), falha.Dtc >> 7},
                                 {QStringLiteral("codigo"), Hexa(falha.Dtc & 0x7F)}});
        break;
    }
    lista.append(QJsonObject{
        {QStringLiteral("tipo"), QStringLiteral("reservado")},
        {QStringLiteral("codigo"), QStringLiteral("F0 ") + Hexa(static_cast<uint>(v & 0xFF))}});
}

QJsonArray Falhas(const TCatalogoDemo& catalogo, const TSistemaGerado& sistema) {
    QJsonArray lista;
    const int v = sistema.Variante;
    if (v % 5 == 2)
        return lista; // a vehicle without stored faults
    const int quantidade = 1 + v % 3;
    const auto& sae = catalogo.FalhasSae();
    const bool injecao = sistema.GrupoFalhasGen != 0;
    if (injecao) {
        for (int i = 0; i < quantidade; ++i)
            lista.append(FalhaGenerica(sae[static_cast<size_t>(v * 7 + i * 13) % sae.size()],
                                       1 + (v + i) % 3, (v + i) % 6));
        lista.append(FalhaGenerica(sae[static_cast<size_t>(v * 3) % sae.size()], 1, 0, true));
        FalhasAntigas(sae, v, lista);
    }
    const auto proprias = catalogo.FalhasDoSistema(sistema);
    for (int i = 0; i < quantidade && !proprias.empty(); ++i)
        lista.append(FalhaNova(proprias[static_cast<size_t>(v * 11 + i * 29) % proprias.size()],
                               StatusFalhas[(v + i) % 5], 1 + (v + i) % 5, i == 0 && v % 2 == 0,
                               injecao && i == 1));
    return lista;
}

const TParametroDemo& Parametro(const TTextosDemo& textos, int id) {
    for (const auto& parametro : textos.Parametros)
        if (parametro.ID == id)
            return parametro;
    throw Falha(QStringLiteral("Parâmetro desconhecido: ") + QString::number(id));
}

const TAcaoDemo& Acao(const std::vector<TAcaoDemo>& acoes, int id) {
    for (const auto& acao : acoes)
        if (acao.ID == id)
            return acao;
    throw Falha(QStringLiteral("Atuador ou ajuste desconhecido: ") + QString::number(id));
}

// Spreads consecutive variants: the systems of one category come every so many variants, and
// a plain remainder would give them all the same choice.
quint32 Espalha(int variante) {
    return static_cast<quint32>(variante) * 2654435761u >> 8;
}

QJsonArray Inteiros(const QList<int>& numeros) {
    QJsonArray lista;
    for (int numero : numeros)
        lista.append(numero);
    return lista;
}

// A device message; one with buttons waits for the answer, one without stays shown a while.
QJsonArray PassosMensagem(const TMensagemDemo& mensagem) {
    QJsonObject passo{{QStringLiteral("mensagem"), mensagem.Mensagem}};
    if (!mensagem.Botoes.isEmpty()) {
        passo.insert(QStringLiteral("botoes"), Inteiros(mensagem.Botoes));
        return {passo};
    }
    return {passo, QJsonObject{{QStringLiteral("espera_ms"), 4000}},
            QJsonObject{{QStringLiteral("fecha_mensagem"), true}}};
}

// The data request that opens an adjustment's start: the vehicle's choice of what it accepts
// and of how it refuses; an accepted value goes on with the written start, any other names
// the problem and refuses the adjustment.
QJsonObject PassoEntrada(const TAcaoDemo& acao, int variante) {
    const TEntradaDemo& entrada = *acao.Entrada;
    const quint32 sorteio = Espalha(variante);
    QJsonObject passo = entrada.Criterios[sorteio % entrada.Criterios.size()];
    const TRecusaDemo& recusa = entrada.Recusas[(sorteio >> 4) % entrada.Recusas.size()];
    QJsonArray outra = PassosMensagem(recusa.Mensagem);
    outra.append(QJsonObject{{QStringLiteral("recusa"), recusa.Frame}});
    passo.insert(QStringLiteral("entrada"), entrada.Texto);
    passo.insert(QStringLiteral("qtd"), entrada.Quantidade);
    passo.insert(QStringLiteral("tipo"), acao.EntradaDados);
    passo.insert(QStringLiteral("aceita"), acao.Fases[QStringLiteral("inicia")]);
    passo.insert(QStringLiteral("outra"), outra);
    return passo;
}

QJsonArray Testes(const std::vector<TAcaoDemo>& acoes, const QList<int>& ids, int variante) {
    QJsonArray lista;
    for (int id : ids) {
        const auto& acao = Acao(acoes, id);
        QJsonObject teste = acao.Fases;
        if (acao.Entrada)
            teste.insert(QStringLiteral("inicia"), QJsonArray{PassoEntrada(acao, variante)});
        teste.insert(QStringLiteral("id"), id);
        teste.insert(QStringLiteral("parametros"), Inteiros(acao.Parametros));
        lista.append(teste);
    }
    return lista;
}

// Some vehicles send a device message some seconds into the diagnosis.
QJsonArray MensagensAgendadas(const TTextosDemo& textos, int variante) {
    if (variante % 5 != 3 || textos.AvisosDiagnostico.empty())
        return {};
    const auto& aviso =
        textos.AvisosDiagnostico[Espalha(variante) % textos.AvisosDiagnostico.size()];
    return {QJsonObject{{QStringLiteral("apos_ms"), 5000 + variante % 4 * 5000},
                        {QStringLiteral("passos"), PassosMensagem(aviso)}}};
}

} // namespace

QString ComandoInfo(int kind) {
    static const char* const codigos[] = {"40", "41", "42", "44", "45", "46", "47", "3E"};
    if (kind >= 1 && kind <= 8)
        return QLatin1String(codigos[kind - 1]);
    if (kind == 99)
        return QStringLiteral("43");
    throw Falha(QStringLiteral("Código de Info inválido"));
}

QByteArray PacoteDemo(const TCatalogoDemo& catalogo, const TSistemaGerado& sistema) {
    const auto& textos = catalogo.Textos();
    const int v = sistema.Variante;

    QJsonObject uce{{QStringLiteral("responde"), v % 7 != 5},
                    {QStringLiteral("codigo"), QStringLiteral("UC%1").arg(sistema.ID)},
                    {QStringLiteral("atraso_ms"), 300}};
    if (v % 7 == 5)
        uce.insert(QStringLiteral("inativo"), v % 2 ? QStringLiteral("3D") : QStringLiteral("41"));
    if (v % 6 == 1)
        uce.insert(QStringLiteral("ao_comunicar"),
                   QJsonArray{QJsonObject{{QStringLiteral("mensagem"), 10},
                                          {QStringLiteral("botoes"), QJsonArray{1, 2}}}});
    // Some control units give their code in frame 15h.
    if (v % 3 == 2)
        uce.insert(QStringLiteral("frame_codigo"), QStringLiteral("15"));
    if (const QJsonArray mensagens = MensagensAgendadas(textos, v); !mensagens.isEmpty())
        uce.insert(QStringLiteral("mensagens"), mensagens);

    QJsonArray informacoes;
    for (const auto& info : textos.Infos)
        if (info.ID == sistema.Info)
            informacoes.append(
                QJsonObject{{QStringLiteral("comando"), ComandoInfo(info.ID)},
                            {QStringLiteral("aceitas"), QJsonArray{info.Opcao1, info.Opcao2}}});

    QJsonArray parametros;
    QJsonArray disponiveis;
    const QList<int> ids = sistema.Parametros + sistema.ParametrosGrafico;
    for (int id : ids) {
        const auto& parametro = Parametro(textos, id);
        parametros.append(QJsonObject{{QStringLiteral("id"), id},
                                      {QStringLiteral("formato"), parametro.Formato},
                                      {QStringLiteral("sinal"), parametro.Sinal}});
        disponiveis.append(id);
    }

    QJsonArray modelos;
    for (int modelo : sistema.ModelosFlx)
        modelos.append(modelo);

    // A revision of the package shows in its version text, as the device reports it.
    const QString versao = QStringLiteral("%1-%2 1.%3")
                               .arg(sistema.Sigla)
                               .arg(sistema.ID)
                               .arg(sistema.Revisao, 2, 10, QChar(u'0'));
    QJsonObject raiz{{QStringLiteral("formato"), QStringLiteral("tarvik-sim/1")},
                     {QStringLiteral("versao"), versao},
                     {QStringLiteral("sistema"), sistema.ID},
                     {QStringLiteral("modelos"), modelos},
                     {QStringLiteral("uce"), uce},
                     {QStringLiteral("informacoes"), informacoes},
                     {QStringLiteral("falhas"),
                      QJsonObject{{QStringLiteral("atraso_ms"), 200},
                                  {QStringLiteral("pausa_keepalive"), v % 3 == 1},
                                  {QStringLiteral("lista"), Falhas(catalogo, sistema)}}},
                     {QStringLiteral("parametros"), parametros},
                     {QStringLiteral("atuadores"), Testes(textos.Atuadores, sistema.Atuadores, v)},
                     {QStringLiteral("ajustes"), Testes(textos.Ajustes, sistema.Ajustes, v)}};
    // Some vehicles offer all but one of the system's parameters.
    if (v % 4 == 1 && disponiveis.size() > 1) {
        disponiveis.removeLast();
        raiz.insert(QStringLiteral("disponiveis"), disponiveis);
    }
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}

} // namespace travenix
