/*
 * Turns catalogue names into the forms the screens and searches use. Make and category names are
 * shortened through fixed tables, and category codes map to picture names. System names lose their
 * category's words, a pair of years becomes a range label, typed text becomes a LIKE pattern
 * piece, and request kinds map to device codes. Every table is a function-local static built on
 * first use and only read afterwards. Lookups that miss return the input unchanged, or an empty
 * string for pictures; CodigoInfoSolicitada instead throws Falha.
 */
#include "database/catalogo_nomes.h"

#include "common/falha.h"

#include <QHash>
#include <QStringList>
#include <utility>
#include <vector>

namespace travenix {

namespace {

using TTabelaNomes = QHash<QString, QString>;

// Keys match only exactly, in upper case and with accents as stored, so a name differing by case
// or accent keeps its full form.
const TTabelaNomes& AbreviacoesMontadora() {
    static const TTabelaNomes tabela{
        {"VOLKSWAGEN", "VW"},       {"ALFA ROMEO", "A. ROMEO"},    {"INTERNATIONAL", "INTERN."},
        {"LAND ROVER", "L. ROVER"}, {"MERCEDES BENZ", "MERCEDES"}, {"MITSUBISHI", "MITSUB."},
        {"SAE GENÉRICO", "SAE G."}, {"SSANGYOUNG", "SSANG."},      {"TAC MOTORS", "TAC M."},
    };
    return tabela;
}

// Same exact-match rule as the make table: the caller must pass the category title as the
// catalogue stores it.
const TTabelaNomes& AbreviacoesCategoria() {
    static const TTabelaNomes tabela{
        {"AC/AQUECIMENTO", "AC/AQUEC"},
        {"ACELERADOR ELETRÔNICO", "ACEL"},
        {"ARREFECIMENTO", "ARREF"},
        {"AUTO RADIO", "A. RADIO"},
        {"BOMBA DIESEL", "B. DIESEL"},
        {"CONFORTO E CONVENIÊNCIA", "CONF"},
        {"CONTROLE DE BANCOS", "BANCOS"},
        {"CONTROLE DE CARROCERIA", "CARROC."},
        {"CONTROLE DE MARCHA LENTA", "M. LENTA"},
        {"CONTROLE DE TRAVAS", "TRAVAS"},
        {"CONTROLE DE TRAÇÃO", "C. TRAÇÃO"},
        {"CONTROLE DE VELOCIDADE", "VELOC."},
        {"DISTRIBUIDOR DE IGNIÇÃO", "IGN"},
        {"EMBREAGEM ELETRÔNICA", "EMBR"},
        {"EQUIPAMENTOS PNEUMÁTICOS", "PNEUM"},
        {"FREIO DE ESTACIONAMENTO", "FREIO"},
        {"GERAÇÃO DE ENERGIA", "ENERG"},
        {"IMOBILIZADOR", "IMOB"},
        {"INJEÇÃO ELETRÔNICA", "INJ"},
        {"LEVANTADOR DE VIDROS", "VIDROS"},
        {"MOSTRADOR MULTIFUNÇÃO", "MULTIFUNC"},
        {"PARKING ASSIST", "PARKING"},
        {"SANTO ANTONIO", "S. ANTONIO"},
        {"TRANSMISSÃO AUTOMÁTICA", "TA"},
        {"UNIDADE DOSADORA", "U. DOSAD"},
        {"VEÍCULO ELÉTRICO", "V. ELET"},
    };
    return tabela;
}

// Built once by the lambda, which spreads each group's codes onto one picture name, so all eight
// engine-related codes give "motorW". Because QHash::insert replaces, a code listed in two groups
// would end with the later group's picture.
const TTabelaNomes& IconesCategoria() {
    static const TTabelaNomes tabela = [] {
        const std::vector<std::pair<QStringList, QString>> grupos{
            {{"IJ", "DI", "ML", "ID", "OF", "AE", "BD", "VE"}, "motorW"},
            {{"AS"}, "absW"},
            {{"AB"}, "airbagW"},
            {{"PA"}, "painelW"},
            {{"CC", "LV", "CF", "CP"}, "bodyW"},
            {{"PO"}, "doorW"},
            {{"AC"}, "acW"},
            {{"AL"}, "alarmeW"},
            {{"DR"}, "direcaoW"},
            {{"IM"}, "imobW"},
            {{"FE"}, "parkingW"},
            {{"AR"}, "radioW"},
            {{"TA"}, "taW"},
            {{"CT"}, "tracaoW"},
            {{"ALLT"}, "allW"},
            {{"CV"}, "cruiseW"},
            {{"AF"}, "arrefecimentoW"},
            {{"MM"}, "multi_funcW"},
            {{"PS"}, "parkAssistW"},
            {{"UD"}, "unidadeDosW"},
        };
        TTabelaNomes icones;
        for (const auto& [codigos, icone] : grupos)
            for (const QString& codigo : codigos)
                icones.insert(codigo, icone);
        return icones;
    }();
    return tabela;
}

// Words each category removes from its systems' names, in order.
const QHash<QString, QStringList>& PrefixosCategoria() {
    // Order inside each list matters because removal runs in sequence. "INJ. X" must lose "INJ. "
    // before "INJ." is tried; otherwise " X" would remain with a leading blank.
    static const QHash<QString, QStringList> tabela{
        {"INJEÇÃO ELETRÔNICA", {"INJ. ", "INJ ", "INJ.", "INJEÇÃO "}},
        {"CONTROLE DE CARROCERIA", {"CARROCERIA "}},
        {"CONFORTO E CONVENIÊNCIA", {"CONFORTO "}},
        {"TRANSMISSÃO AUTOMÁTICA",
         {"TRANSM. ", "TRANSM ", "TRANSM.", "TRANS. ", "TRANS ", "TRANS.", "TRANSMISSÃO "}},
        {"IMOBILIZADOR", {"IMOB. ", "IMOB ", "IMOB.", "IMOBILIZADOR "}},
        {"PAINEL", {"PNL. ", "PNL."}},
    };
    return tabela;
}

} // namespace

QString AbreviaMontadora(const QString& nome) {
    // value(nome, nome) makes a missing name its own default.
    return AbreviacoesMontadora().value(nome, nome);
}

QString NomeExibicaoMontadora(const QString& nome) {
    // Upper-cased first so the suffix removals and both comparisons work whatever case the
    // catalogue uses. For example, "abc pesados" becomes "ABC".
    QString exibido = nome.toUpper();
    exibido.remove(QStringLiteral(" (PESADOS)"));
    exibido.remove(QStringLiteral(" PESADOS"));
    if (exibido == QStringLiteral("SSANGYOUNG"))
        return QStringLiteral("SSANGYONG");
    if (exibido == QStringLiteral("MERCEDES"))
        return QStringLiteral("MERCEDES BENZ");
    return exibido;
}

QString AbreviaCategoria(const QString& categoria) {
    return AbreviacoesCategoria().value(categoria, categoria);
}

QString IconeCategoria(const QString& idSigla) {
    return IconesCategoria().value(idSigla);
}

QString DescricaoSistema(const QString& categoria, const QString& sistema) {
    // An empty category, or a system named exactly like its category, returns the name as it is.
    // This keeps the removals below from emptying it.
    if (categoria.isEmpty() || categoria == sistema)
        return sistema;
    QString descricao = sistema;
    // QString::remove drops every occurrence anywhere in the name, not only at the start. Example:
    // category "IMOBILIZADOR" and system "IMOBILIZADOR IMOB. X" give "IMOB. X" here, then "X"
    // after the "IMOB. " prefix.
    descricao.remove(categoria + u' ');
    // A category without prefixes yields an empty list, so the loop does nothing.
    for (const QString& prefixo : PrefixosCategoria().value(categoria))
        descricao.remove(prefixo);
    return descricao;
}

QString FaixaAnos(const QString& anoDe, const QString& anoAte) {
    // "--" marks an open end of the range.
    const QString aberto = QStringLiteral("--");
    if (anoDe == aberto && anoAte == aberto)
        return QStringLiteral(" (todos)");
    // Only an open or empty end gives " (2010 >)". A start of "--" with a real end falls through
    // to " (-- > 2015)".
    if (anoAte.isEmpty() || anoAte == aberto)
        return QStringLiteral(" (") + anoDe + QStringLiteral(" >)");
    return QStringLiteral(" (") + anoDe + QStringLiteral(" > ") + anoAte + u')';
}

QString NormalizaBusca(const QString& texto) {
    QString normalizado;
    // Example: " gol 1.6+flex " becomes "GOL%1.6%FLEX". An accented letter such as "É" lies
    // outside A-Z and becomes "_", which LIKE matches with any single character.
    for (const QChar c : texto.trimmed().toUpper()) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.')
            normalizado += c;
        else if (c == u' ' || c == u'+')
            normalizado += u'%';
        else
            normalizado += u'_';
    }
    return normalizado;
}

QString CodigoInfoSolicitada(int tipo) {
    // Kinds outside the nine keys, such as 0, 9 or 98, miss the table and raise Falha.
    static const QHash<int, QString> codigos{{1, "40"}, {2, "41"}, {3, "42"}, {4, "44"}, {5, "45"},
                                             {6, "46"}, {7, "47"}, {8, "3E"}, {99, "43"}};
    const auto codigo = codigos.constFind(tipo);
    if (codigo == codigos.cend())
        throw Falha(QStringLiteral("Código de Info inválido"));
    return *codigo;
}

} // namespace travenix
