/*
 * Converts the company and operator records into the page's edit structures and back, and compares
 * the two to detect changes. A value equal to its placeholder becomes an empty edit that carries
 * the placeholder, so an untouched edit compares equal and saves the placeholder back. Phones are
 * compared as sorted keys, so frame order and number formatting do not count as changes.
 */
#include "cloud/norvia/tela_empresa_norvia.h"

#include "validation/validacao.h"

#include <QStringList>
#include <algorithm>

namespace travenix {

namespace {

// For example, a company name equal to ATextos.Empresa gives an empty Texto with that placeholder;
// any other value becomes the text with no placeholder.
TCampoNorvia Campo(const QString& valor, const QString& provisorio) {
    if (valor == provisorio)
        return TCampoNorvia{QString(), provisorio};
    return TCampoNorvia{valor, QString()};
}

// A filled edit that differs; an empty one keeps the value (or gives its placeholder back).
bool Difere(const TCampoNorvia& campo, const QString& valor) {
    return !campo.Texto.isEmpty() && campo.Texto != valor;
}

QString Valor(const TCampoNorvia& campo) {
    // An empty edit gives back its placeholder, which is empty when the edit has none.
    return campo.Texto.isEmpty() ? campo.Provisorio : campo.Texto;
}

QString ChaveTelefone(const QString& DDI, const QString& DDD, const QString& telefone) {
    // For example, DDI "+55", DDD "11" and phone "9876-5432" give "55|11|98765432"; the DDD is
    // used as it is.
    return SoNumeros(DDI) + u'|' + DDD + u'|' + SoNumeros(telefone);
}

// The phones the shown frames stand for; a frame whose number is empty stands for none.
QStringList TelefonesMostrados(const TTelaEmpresa& tela) {
    QStringList chaves;
    for (const TTelefoneTela& t : tela.Telefones)
        if (t.Visivel && !SoNumeros(t.Telefone).isEmpty())
            chaves << ChaveTelefone(t.DDI, t.DDD, t.Telefone);
    // Sorting makes the comparison ignore the order of the frames.
    chaves.sort();
    return chaves;
}

QStringList TelefonesDaEmpresa(const TClassNVEmpresa& empresa) {
    QStringList chaves;
    for (const TClassNVTelefone& t : empresa.ListaTelefone())
        chaves << ChaveTelefone(t.DDI(), t.DDD(), t.Telefone());
    chaves.sort();
    return chaves;
}

} // namespace

const QStringList& EstadosBrasil() {
    static const QStringList estados = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"),
        QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
        QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MT"), QStringLiteral("MS"),
        QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PR"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"),
        QStringLiteral("SP"), QStringLiteral("SE"), QStringLiteral("TO")};
    return estados;
}

TTelaEmpresa TelaDaEmpresa(const TClassNVEmpresa& AEmpresa, const TTextosProvisorios& ATextos) {
    TTelaEmpresa tela;
    tela.CNPJ = AEmpresa.CNPJFormatado();
    tela.Razao = Campo(AEmpresa.Razao_Social(), ATextos.Empresa);
    tela.CEP = Campo(AEmpresa.Cep(), CepProvisorio);
    tela.Endereco = Campo(AEmpresa.Endereco(), ATextos.Indefinido);
    tela.Bairro = Campo(AEmpresa.Bairro(), ATextos.Indefinido);
    tela.Cidade = Campo(AEmpresa.Cidade(), ATextos.Indefinido);
    tela.Numero = AEmpresa.Numero();
    tela.Complemento = AEmpresa.Complemento();
    tela.Email = AEmpresa.Email();
    tela.Site = AEmpresa.Site();
    // An unknown or empty state leaves the state box unselected.
    tela.Estado = EstadosBrasil().contains(AEmpresa.Estado()) ? AEmpresa.Estado() : QString();
    for (const TClassNVTelefone& t : AEmpresa.ListaTelefone())
        tela.Telefones.push_back(TTelefoneTela{t.DDI(), t.DDD(), t.TelefoneFormatado(), true});
    return tela;
}

bool EmpresaAlterada(const TClassNVEmpresa& AEmpresa, const TTelaEmpresa& ATela) {
    return ATela.CNPJ != AEmpresa.CNPJFormatado() || Difere(ATela.Razao, AEmpresa.Razao_Social()) ||
           Difere(ATela.CEP, AEmpresa.Cep()) || Difere(ATela.Endereco, AEmpresa.Endereco()) ||
           Difere(ATela.Bairro, AEmpresa.Bairro()) || Difere(ATela.Cidade, AEmpresa.Cidade()) ||
           ATela.Numero != AEmpresa.Numero() || ATela.Complemento != AEmpresa.Complemento() ||
           ATela.Email != AEmpresa.Email() || ATela.Site != AEmpresa.Site() ||
           (!ATela.Estado.isEmpty() && ATela.Estado != AEmpresa.Estado()) ||
           TelefonesMostrados(ATela) != TelefonesDaEmpresa(AEmpresa);
}

void CopiaParaEmpresa(const TTelaEmpresa& ATela, TClassNVEmpresa& AEmpresa) {
    AEmpresa.SetRazao_Social(Valor(ATela.Razao));
    AEmpresa.SetCep(Valor(ATela.CEP));
    AEmpresa.SetEndereco(Valor(ATela.Endereco));
    AEmpresa.SetNumero(ATela.Numero);
    AEmpresa.SetComplemento(ATela.Complemento);
    AEmpresa.SetBairro(Valor(ATela.Bairro));
    AEmpresa.SetCidade(Valor(ATela.Cidade));
    if (!ATela.Estado.isEmpty())
        AEmpresa.SetEstado(ATela.Estado);
    AEmpresa.SetEmail(ATela.Email);
    AEmpresa.SetSite(ATela.Site);
    // The last argument is true only for a visible frame whose number has digits.
    for (const TTelefoneTela& t : ATela.Telefones)
        AEmpresa.AddOuAtualizaTel(t.DDI, t.DDD, t.Telefone,
                                  t.Visivel && !SoNumeros(t.Telefone).isEmpty());
    const QStringList mostrados = TelefonesMostrados(ATela);
    auto& telefones = AEmpresa.ListaTelefone();
    // Removes each record phone whose key no visible frame produces, such as the old number of a
    // frame whose number was edited.
    telefones.erase(std::remove_if(telefones.begin(), telefones.end(),
                                   [&mostrados](const TClassNVTelefone& t) {
                                       return !mostrados.contains(
                                           ChaveTelefone(t.DDI(), t.DDD(), t.Telefone()));
                                   }),
                    telefones.end());
}

TTelaOperador TelaDoOperador(const TClassNVUsuario& AOperador, const TTextosProvisorios& ATextos) {
    // The stored password is decoded from Base64 for the edit, reversing the encoding used in
    // logica_norvia.
    return TTelaOperador{AOperador.CPFFormatado(), Campo(AOperador.Nome(), ATextos.Operador),
                         QString::fromUtf8(QByteArray::fromBase64(AOperador.PW().toLatin1()))};
}

bool OperadorAlterado(const TClassNVUsuario& AOperador, const TTelaOperador& ATela) {
    return ATela.CPF != AOperador.CPFFormatado() || Difere(ATela.Nome, AOperador.Nome()) ||
           QString::fromLatin1(ATela.Senha.toUtf8().toBase64()) != AOperador.PW();
}

} // namespace travenix
