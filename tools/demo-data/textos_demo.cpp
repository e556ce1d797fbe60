/*
 * Reads the demo catalogue's hand-written JSON texts from a folder into a TTextosDemo.
 * LeTextosDemo loads eight files in turn through LeObjeto, converts their arrays with small
 * helpers, and fills one group of fields from each file. Missing keys fall back to QJsonValue's
 * defaults, so absent data becomes an empty list, a 0 or an empty string rather than an error.
 * Falha is thrown for a file that can't be opened or parsed, an adjustment whose data request
 * disagrees with its EntradaDados, a Categoria lookup that finds nothing, and a result with no
 * makers, categories or SAE faults.
 */
#include "textos_demo.h"

#include "common/falha.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace travenix {

namespace {

// A file that can't be opened throws. A top-level array is wrapped under the key "lista", which is
// why falhas_sae.json is read as a plain array through ["lista"].
QJsonObject LeObjeto(const QString& arquivo) {
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw Falha(QStringLiteral("Arquivo não encontrado: ") + arquivo);
    QJsonParseError erro;
    const auto doc = QJsonDocument::fromJson(file.readAll(), &erro);
    // A failed parse gives a null document, which is neither an object nor an array, so the
    // message includes the parser's error.
    if (!doc.isObject() && !doc.isArray())
        throw Falha(arquivo + QStringLiteral(": ") + erro.errorString());
    return doc.isObject() ? doc.object() : QJsonObject{{QStringLiteral("lista"), doc.array()}};
}

// A value that is not an array gives an empty list; elements that are not strings become "".
QStringList Textos(const QJsonValue& valor) {
    QStringList textos;
    for (const auto& item : valor.toArray())
        textos << item.toString();
    return textos;
}

// A value that is not an array gives an empty list; elements that are not numbers become 0.
QList<int> Inteiros(const QJsonValue& valor) {
    QList<int> numeros;
    for (const auto& item : valor.toArray())
        numeros << item.toInt();
    return numeros;
}

// [[id, "text"], ...]
std::vector<TIdTexto> IdTextos(const QJsonValue& valor) {
    std::vector<TIdTexto> lista;
    for (const auto& item : valor.toArray())
        lista.push_back({item[0].toInt(), item[1].toString()});
    return lista;
}

// The pesado flag is given to every maker in the list, and each group keeps its model names in
// file order.
std::vector<TMontadoraDemo> Montadoras(const QJsonArray& lista, bool pesado) {
    std::vector<TMontadoraDemo> montadoras;
    for (const auto& m : lista) {
        TMontadoraDemo montadora{m[QStringLiteral("nome")].toString(), pesado, {}};
        for (const auto& g : m[QStringLiteral("grupos")].toArray())
            montadora.Grupos.push_back(
                {g[QStringLiteral("nome")].toString(), Textos(g[QStringLiteral("modelos")])});
        montadoras.push_back(std::move(montadora));
    }
    return montadoras;
}

TMensagemDemo MensagemDemo(const QJsonValue& valor) {
    return {valor[QStringLiteral("mensagem")].toInt(), Inteiros(valor[QStringLiteral("botoes")])};
}

// An adjustment's data request; its kind is the catalogue's EntradaDados, so the two agree or
// the texts are refused.
std::optional<TEntradaDemo> Entrada(const QJsonValue& valor, const TAcaoDemo& acao) {
    // EntradaDados 0 must come without an "entrada" object, and 1 or 2 must come with one; any
    // other value throws. For example, EntradaDados 2 with no entrada throws "entrada_dados sem
    // entrada".
    const bool pedeDados = acao.EntradaDados == 1 || acao.EntradaDados == 2;
    const QString erro =
        QStringLiteral("acoes.json: ajuste ") + QString::number(acao.ID) + QStringLiteral(": ");
    if (acao.EntradaDados != 0 && !pedeDados)
        throw Falha(erro + QStringLiteral("entrada_dados deve ser 0, 1 ou 2"));
    // An absent, null or non-object "entrada" all count as no data request.
    if (!valor.isObject()) {
        if (pedeDados)
            throw Falha(erro + QStringLiteral("entrada_dados sem entrada"));
        return std::nullopt;
    }
    if (!pedeDados)
        throw Falha(erro + QStringLiteral("entrada sem entrada_dados"));
    TEntradaDemo entrada;
    entrada.Texto = valor[QStringLiteral("texto")].toInt();
    entrada.Quantidade = valor[QStringLiteral("qtd")].toInt();
    for (const auto& criterio : valor[QStringLiteral("criterios")].toArray())
        entrada.Criterios.push_back(criterio.toObject());
    for (const auto& recusa : valor[QStringLiteral("recusas")].toArray())
        entrada.Recusas.push_back(
            {MensagemDemo(recusa), recusa[QStringLiteral("frame")].toString()});
    // A data request needs at least one criterion and at least one refusal.
    if (entrada.Criterios.empty() || entrada.Recusas.empty())
        throw Falha(erro + QStringLiteral("entrada sem critérios ou sem recusas"));
    return entrada;
}

// colunaInicia names the key of the initial-state field, so the same reader handles both actuators
// and adjustments.
std::vector<TAcaoDemo> Acoes(const QJsonArray& lista, const QString& colunaInicia) {
    std::vector<TAcaoDemo> acoes;
    for (const auto& a : lista) {
        TAcaoDemo acao;
        acao.ID = a[QStringLiteral("id")].toInt();
        acao.Titulo = a[QStringLiteral("titulo")].toString();
        acao.Abrev = a[QStringLiteral("abrev")].toString();
        acao.Categorias = Textos(a[QStringLiteral("categorias")]);
        acao.Comandos = Textos(a[QStringLiteral("comando")]);
        acao.Parametros = Inteiros(a[QStringLiteral("parametros")]);
        acao.IniciaExecutando = a[colunaInicia].toInt();
        acao.EsperaCmdSaida = a[QStringLiteral("espera_cmd_saida")].toInt();
        acao.EntradaDados = a[QStringLiteral("entrada_dados")].toInt();
        // EntradaDados must be set before Entrada is called, because Entrada checks the request
        // against it.
        acao.Entrada = Entrada(a[QStringLiteral("entrada")], acao);
        acao.Fases = a[QStringLiteral("fases")].toObject();
        acoes.push_back(std::move(acao));
    }
    return acoes;
}

} // namespace

// Linear search where the first category with that sigla wins; an unknown sigla throws.
const TCategoriaDemo& TTextosDemo::Categoria(const QString& sigla) const {
    for (const auto& categoria : Categorias)
        if (categoria.Sigla == sigla)
            return categoria;
    throw Falha(QStringLiteral("Categoria desconhecida: ") + sigla);
}

TTextosDemo LeTextosDemo(const QString& pasta) {
    const auto arquivo = [&](const char* nome) {
        // Joins with '/', so pasta does not need a trailing slash.
        return LeObjeto(pasta + u'/' + QLatin1String(nome));
    };
    TTextosDemo textos;

    const auto montadoras = arquivo("montadoras.json");
    // Light makers come first and heavy makers are appended after them.
    textos.Montadoras = Montadoras(montadoras[QStringLiteral("leves")].toArray(), false);
    for (auto& m : Montadoras(montadoras[QStringLiteral("pesados")].toArray(), true))
        textos.Montadoras.push_back(std::move(m));

    const auto categorias = arquivo("categorias.json");
    textos.Defeitos = Textos(categorias[QStringLiteral("defeitos")]);
    textos.SistemasLeves = Textos(categorias[QStringLiteral("sistemas_leves")]);
    textos.SistemasPesados = Textos(categorias[QStringLiteral("sistemas_pesados")]);
    for (const auto& c : categorias[QStringLiteral("categorias")].toArray())
        textos.Categorias.push_back(
            {c[QStringLiteral("sigla")].toString(), c[QStringLiteral("titulo")].toString(),
             c[QStringLiteral("letra")].toString().at(0), Textos(c[QStringLiteral("leves")]),
             Textos(c[QStringLiteral("pesados")]), Textos(c[QStringLiteral("componentes")])});

    for (const auto& f : arquivo("falhas_sae.json")[QStringLiteral("lista")].toArray())
        textos.FalhasSae.push_back({f[0].toString(), f[1].toString()});

    const auto parametros = arquivo("parametros.json");
    textos.Unidades = IdTextos(parametros[QStringLiteral("unidades")]);
    for (const auto& s : parametros[QStringLiteral("status")].toArray())
        textos.StatusParametros.push_back({s[0].toInt(), s[1].toString(), s[2].toString()});
    for (const auto& p : parametros[QStringLiteral("parametros")].toArray()) {
        TParametroDemo parametro;
        parametro.ID = p[QStringLiteral("id")].toInt();
        parametro.Titulo = p[QStringLiteral("titulo")].toString();
        parametro.Abrev = p[QStringLiteral("abrev")].toString();
        parametro.Unidade = p[QStringLiteral("unidade")].toInt();
        parametro.Formato = p[QStringLiteral("formato")].toString();
        parametro.Categorias = Textos(p[QStringLiteral("categorias")]);
        const auto grafico = p[QStringLiteral("grafico")].toArray();
        // Grafico is true only when exactly two values are given, the lower and upper limits.
        parametro.Grafico = grafico.size() == 2;
        parametro.LimiteInferior = grafico.at(0).toDouble();
        parametro.LimiteSuperior = grafico.at(1).toDouble();
        parametro.Sinal = p[QStringLiteral("sinal")].toObject();
        textos.Parametros.push_back(std::move(parametro));
    }

    const auto mensagens = arquivo("mensagens.json");
    textos.MsgUsuario = IdTextos(mensagens[QStringLiteral("msg_usuario")]);
    textos.StatusFalha = IdTextos(mensagens[QStringLiteral("status_falha")]);
    textos.MsgAdicFalhas = IdTextos(mensagens[QStringLiteral("msg_adic_falhas")]);
    textos.OpcoesInfo = IdTextos(mensagens[QStringLiteral("opcoes_info")]);
    for (const auto& aviso : mensagens[QStringLiteral("avisos_diagnostico")].toArray())
        textos.AvisosDiagnostico.push_back(MensagemDemo(aviso));
    for (const auto& i : mensagens[QStringLiteral("info_solicitada")].toArray()) {
        // value() gives 0 when fewer than two options are listed.
        const auto opcoes = Inteiros(i[QStringLiteral("opcoes")]);
        textos.Infos.push_back({i[QStringLiteral("id")].toInt(),
                                i[QStringLiteral("titulo")].toString(), opcoes.value(0),
                                opcoes.value(1)});
    }
    textos.DataCriacao = mensagens[QStringLiteral("criacao")].toString();

    const auto acoes = arquivo("acoes.json");
    textos.Atuadores =
        Acoes(acoes[QStringLiteral("atuadores")].toArray(), QStringLiteral("inicia_atuando"));
    textos.Ajustes =
        Acoes(acoes[QStringLiteral("ajustes")].toArray(), QStringLiteral("inicia_ajustando"));

    const auto adaptadores = arquivo("adaptadores.json");
    for (const auto& a : adaptadores[QStringLiteral("adaptadores")].toArray())
        textos.Adaptadores.push_back(
            {a[QStringLiteral("id")].toInt(), a[QStringLiteral("nome")].toString(),
             a[QStringLiteral("arquivo")].toString(), a[QStringLiteral("prog_v3")].toString(),
             a[QStringLiteral("prog_ma")].toString()});
    for (const auto& p : adaptadores[QStringLiteral("pares")].toArray()) {
        const auto par = Inteiros(p[QStringLiteral("adaptadores")]);
        // value() gives 0 for a pair with fewer than two adapters.
        textos.Pares.push_back({p[QStringLiteral("id")].toInt(), par.value(0), par.value(1)});
    }
    textos.Locais = Textos(adaptadores[QStringLiteral("locais")]);

    // These are the data of the catalogue's second version: its creation date, its SAE faults, a
    // new model and the revised packages.
    const auto versao2 = arquivo("versao2.json");
    textos.Versao2.DataCriacao = versao2[QStringLiteral("criacao")].toString();
    for (const auto& f : versao2[QStringLiteral("falhas_sae")].toArray())
        textos.Versao2.FalhasSae.push_back({f[0].toString(), f[1].toString()});
    const auto modelo = versao2[QStringLiteral("modelo_novo")];
    textos.Versao2.ModeloNovo = {
        modelo[QStringLiteral("montadora")].toString(), modelo[QStringLiteral("grupo")].toString(),
        modelo[QStringLiteral("nome")].toString(), Textos(modelo[QStringLiteral("sistemas")])};
    textos.Versao2.PacotesRevisados = Inteiros(versao2[QStringLiteral("pacotes_revisados")]);

    // Only these three lists are required; every other list may come out empty.
    if (textos.Montadoras.empty() || textos.Categorias.empty() || textos.FalhasSae.empty())
        throw Falha(QStringLiteral("Textos do catálogo de demonstração incompletos: ") + pasta);
    return textos;
}

} // namespace travenix
