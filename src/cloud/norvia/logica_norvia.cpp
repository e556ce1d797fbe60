/*
 * Drives the logged company's company, operator and report pages through a view, a REST client and
 * the shared login state. The company and operator records are fetched through TSessaoNorvia only
 * when the state lacks them, then shown through the tela_empresa conversions. They are compared
 * with the screen to detect edits and posted back by Envia under a status box. The loaded flags
 * set by the Abre methods gate change detection, so a page never opened never counts as altered.
 * Report searches ask the service for a list and pass it to MostraLista, which clears the list
 * when no list comes back.
 */
#include "cloud/norvia/logica_norvia.h"

#include "cloud/login/sessao_norvia.h"
#include "cloud/rest/chamadas_empresa.h"
#include "cloud/rest/chamadas_login.h"
#include "cloud/rest/chamadas_relatorio.h"
#include "cloud/rest/chamadas_termos.h"
#include "cloud/rest/raizes.h"
#include "cloud/rest/respostas_rest.h"
#include "common/falha.h"
#include "trace/execucao_protegida.h"
#include "validation/validacao.h"

namespace travenix {

namespace {

const QString Atencao = QStringLiteral("Atencao");
const QString TituloFalha = QStringLiteral("Falha");
// How far back the date search starts.
constexpr int DiasBuscaData = 30;

// Encodes the UTF-8 bytes, so "abc" gives "YWJj"; TelaDoOperador decodes the stored password the
// same way.
QString Base64(const QString& texto) {
    return QString::fromLatin1(texto.toUtf8().toBase64());
}

} // namespace

TLogicaNorvia::TLogicaNorvia(TVistaTelaNorvia& AVista, const TClass_RestLib& ARest,
                             std::function<bool()> ATemInternet, TEstadoLoginNorvia& AEstado)
    : FVista(AVista), FRest(ARest), FTemInternet(std::move(ATemInternet)), FEstado(AEstado) {}

void TLogicaNorvia::SetTextosProvisorios(const TTextosProvisorios& ATextos) {
    FTextos = ATextos;
    // The login state gets the company placeholder too, so it can recognise a company that has not
    // filled in its name.
    FEstado.NomeEmpresaProvisorio = ATextos.Empresa;
}

void TLogicaNorvia::OpenTab(TTypeTab ATab, const QString& AEmail) {
    FTab = ATab;
    FEmailLido = AEmail;
    // Clearing the flags makes EmpresaAlterada and OperadorAlterado false until AbreEmpresa or
    // AbreOperador runs again.
    FEmpresaCarregada = false;
    FOperadorCarregado = false;
}

// Any tab other than the company or reports tab only shows the reports page, without searching.
void TLogicaNorvia::Inicializa() {
    if (FTab == TTypeTab::tabEmpresa)
        AbreEmpresa();
    else if (FTab == TTypeTab::tabRelatorio)
        AbreRelatorios();
    else
        Mostra(TPaginaNorvia::Relatorios);
}

bool TLogicaNorvia::Online() const {
    return ServidorOnline(FRest, RaizServico());
}

void TLogicaNorvia::Mostra(TPaginaNorvia APagina) {
    FPagina = APagina;
    FVista.MostraPagina(APagina);
}

void TLogicaNorvia::LeCompartilhar() {
    // FTemInternet may be empty, so it is tested before it is called.
    if (FEstado.Empresa && FTemInternet && FTemInternet())
        FVista.MostraCompartilhar(TermoAceito(FRest, FEstado.Empresa->ID(), TermoDicas));
}

// ---- company ----------------------------------------------------------------------------------

void TLogicaNorvia::AbreEmpresa() {
    // Runs from a click or the start timer: a failure goes to the trace, not the event loop.
    ExecutaProtegido(QStringLiteral("EmpresaErro"), [this] {
        // A failed load has already shown its message inside the session, so the page and the flag
        // stay as they were.
        if (!FEstado.Empresa && !TSessaoNorvia(FRest, FVista, FEstado).ObtemEmpresa(FEstado.Email))
            return;
        FVista.MostraEmpresa(TelaDaEmpresa(*FEstado.Empresa, FTextos));
        Mostra(TPaginaNorvia::Empresa);
        // The flag is set only after the page shows the record, so edits are compared against what
        // the user saw.
        FEmpresaCarregada = true;
    });
}

bool TLogicaNorvia::EmpresaAlterada() const {
    return FEstado.Empresa && FEmpresaCarregada &&
           ::travenix::EmpresaAlterada(*FEstado.Empresa, FVista.LeEmpresa());
}

bool TLogicaNorvia::ValidaDocumento(const QString& ADigitos) {
    QString erro;
    // The length decides the check: 14 digits is a CNPJ, 11 a CPF, and any other length, such as
    // 12, gives "CpfOuCnpjInvalido".
    if (ADigitos.size() == 14)
        erro = ValidaCNPJ(ADigitos) ? QString() : QStringLiteral("CnpjInvalido");
    else if (ADigitos.size() == 11)
        erro = ValidaCPF(ADigitos) ? QString() : QStringLiteral("CpfInvalido");
    else
        erro = QStringLiteral("CpfOuCnpjInvalido");
    if (erro.isEmpty())
        return true;
    FVista.Mensagem(Atencao, erro);
    return false;
}

bool TLogicaNorvia::SalvaEmpresa() {
    if (!EmpresaAlterada())
        return false;
    bool online = false;
    {
        // The block closes the status box before any offline message is shown.
        TStatusNorvia status(FVista, QStringLiteral("VerificandoInternet"));
        online = Online();
    }
    if (!online) {
        FVista.Mensagem(Atencao, QStringLiteral("ServidorOffline"));
        return false;
    }
    const TTelaEmpresa tela = FVista.LeEmpresa();
    const QString documento = SoNumeros(tela.CNPJ);
    // Only a changed document is validated and stored; an unchanged one goes out as it is kept.
    if (documento != FEstado.Empresa->CNPJ()) {
        if (!ValidaDocumento(documento))
            return false;
        FEstado.Empresa->SetCNPJ(documento);
    }
    // The edits go into the shared record before the POST, so a refused save leaves them there.
    CopiaParaEmpresa(tela, *FEstado.Empresa);
    return Envia([this] { return PostEmpresa(FRest, *FEstado.Empresa); },
                 QStringLiteral("FalhaAtualizarEmpresa"));
}

bool TLogicaNorvia::Envia(const std::function<QString()>& AEnvio, const QString& AChaveFalha) {
    QString resposta;
    try {
        // If the send throws, the status box is destroyed during unwinding, so it closes before
        // the catch shows the failure.
        TStatusNorvia status(FVista, QStringLiteral("SalvandoDados"));
        resposta = AEnvio();
    } catch (const Falha& falha) {
        FVista.Mensagem(TituloFalha, falha.Texto());
        return false;
    }
    // Any reply other than TextoOk counts as a refusal, and the reply text is shown as the detail.
    if (resposta == TextoOk)
        return true;
    FVista.Mensagem(TituloFalha, AChaveFalha, resposta);
    return false;
}

void TLogicaNorvia::AdicionaTelefone() {
    // A visible frame with a blank number blocks a new frame, so at most one empty frame is shown
    // at a time.
    for (const TTelefoneTela& telefone : FVista.LeEmpresa().Telefones) {
        if (telefone.Visivel && telefone.Telefone.trimmed().isEmpty()) {
            FVista.Mensagem(Atencao, QStringLiteral("ExisteTelefoneVazio"));
            return;
        }
    }
    FVista.NovoTelefone();
}

void TLogicaNorvia::BuscaCEP(const QString& ACep) {
    TStatusNorvia status(FVista, QStringLiteral("Aguarde"));
    const QString digitos = SoNumeros(ACep);
    // The formatted code is shown before the lookup, even if the lookup then fails: "12345678"
    // becomes "12345-678", and "123456" becomes "12345-6".
    if (digitos.size() > 5)
        FVista.MostraCEP(digitos.left(5) + u'-' + digitos.mid(5, 3));
    TClassWSCEP endereco;
    QString mensagem;
    if (!ConsultaCEP(digitos, endereco, mensagem)) {
        FVista.Mensagem(TituloFalha, mensagem);
        return;
    }
    // The street, district and city are uppercased; the state and postal code stay as answered.
    endereco.FLogradouro = endereco.FLogradouro.toUpper();
    endereco.FBairro = endereco.FBairro.toUpper();
    endereco.FCidade = endereco.FCidade.toUpper();
    FVista.MostraEndereco(endereco);
}

void TLogicaNorvia::AlteraCompartilhar(bool ALigado) {
    if (!FEstado.Empresa || !FTemInternet || !FTemInternet())
        return;
    const qint64 empresa = FEstado.Empresa->ID();
    const bool gravado = ALigado ? AceitarTermo(FRest, empresa, TermoDicas)
                                 : RecusarTermo(FRest, empresa, TermoDicas);
    if (gravado)
        return;
    FVista.Mensagem(Atencao,
                    QStringLiteral("Falha ao salvar opção de compartilhamento: ") + TextoErro);
    // The switch shows what the service keeps.
    FVista.MostraCompartilhar(!ALigado);
}

// ---- operator ---------------------------------------------------------------------------------

void TLogicaNorvia::AbreOperador() {
    // The company must already be loaded, because its e-mail is the fallback address.
    if (!FEstado.Empresa)
        return;
    // The operator is known by the address he logged in with; the company's may be another.
    const QString email = FEstado.Email.isEmpty() ? FEstado.Empresa->Email() : FEstado.Email;
    // The operator is fetched only when the state has none; a failed fetch has shown its own
    // message.
    if (!FEstado.Operador && !TSessaoNorvia(FRest, FVista, FEstado).ObtemOperador(email))
        return;
    FVista.MostraOperador(TelaDoOperador(*FEstado.Operador, FTextos));
    Mostra(TPaginaNorvia::Operador);
    FOperadorCarregado = true;
}

bool TLogicaNorvia::OperadorAlterado() const {
    return FEstado.Operador && FOperadorCarregado &&
           ::travenix::OperadorAlterado(*FEstado.Operador, FVista.LeOperador());
}

bool TLogicaNorvia::SalvaOperador() {
    if (!OperadorAlterado())
        return false;
    const TTelaOperador tela = FVista.LeOperador();
    // An empty password is refused before any network check.
    if (tela.Senha.isEmpty()) {
        FVista.Mensagem(Atencao, QStringLiteral("PreenchaSenha"));
        FVista.FocoSenha();
        return false;
    }
    bool online = false;
    {
        TStatusNorvia status(FVista, QStringLiteral("VerificandoInternet"));
        online = Online();
    }
    if (!online) {
        FVista.Mensagem(Atencao, QStringLiteral("ServidorOffline"));
        return false;
    }
    TClassNVUsuario& operador = *FEstado.Operador;
    const QString cpf = SoNumeros(tela.CPF);
    // Only a whole CPF replaces the stored one.
    if (cpf != operador.CPF() && cpf.size() == 11) {
        if (!ValidaCPF(cpf)) {
            FVista.Mensagem(Atencao, QStringLiteral("CpfInvalido"));
            return false;
        }
        operador.SetCPF(cpf);
    }
    // An edit left empty saves the placeholder back.
    operador.SetNome(tela.Nome.Texto.isEmpty() ? tela.Nome.Provisorio : tela.Nome.Texto);
    // The password is stored Base64-encoded, and OperadorAlterado compares in that same encoding.
    operador.SetPW(Base64(tela.Senha));
    return Envia([this] { return PostUsuario(FRest, *FEstado.Operador); },
                 QStringLiteral("FalhaAtualizarOperador"));
}

// ---- save picture and closing -----------------------------------------------------------------

void TLogicaNorvia::SalvarAlteracoes() {
    // On the reports page the save picture does nothing.
    if (FPagina == TPaginaNorvia::Empresa) {
        if (EmpresaAlterada())
            SalvaEmpresa();
        else
            FVista.Mensagem(Atencao, QStringLiteral("NaoHouveAlteracao"));
    } else if (FPagina == TPaginaNorvia::Operador) {
        if (OperadorAlterado())
            SalvaOperador();
        else
            FVista.Mensagem(Atencao, QStringLiteral("NaoHouveAlteracao"));
    }
}

void TLogicaNorvia::Fechar() {
    // With nothing changed, the screen closes without asking.
    if (!EmpresaAlterada() && !OperadorAlterado()) {
        FVista.Fecha();
        return;
    }
    FVista.Pergunta(
        Atencao, QStringLiteral("SalvarAlteracoes"), {},
        [this] {
            // A save that failed keeps the screen open with its edits: closing would drop them.
            if (EmpresaAlterada() && !SalvaEmpresa())
                return;
            // The operator is saved only if the company save succeeded or was not needed.
            if (OperadorAlterado() && !SalvaOperador())
                return;
            FVista.Fecha();
        },
        [this] { FVista.Fecha(); });
}

// ---- reports ----------------------------------------------------------------------------------

void TLogicaNorvia::AbreRelatorios() {
    // The page and the date search are set first, so a state without a company still shows an
    // empty date search.
    Mostra(TPaginaNorvia::Relatorios);
    EscolheBusca(TBuscaNorvia::Data);
    if (!FEstado.Empresa)
        return;
    // The status box stays open until the method returns, which covers the request and the list
    // being filled.
    TStatusNorvia status(FVista, QStringLiteral("PesquisandoUltimosRelatorios"));
    const auto lista = GetUltimosRelatorios(FRest, FEstado.Empresa->ID());
    MostraLista(lista);
    if (lista && !lista->empty()) {
        // The last report's date becomes the start of the date search; an invalid date leaves the
        // default of 30 days back.
        const QDate data = QDate::fromString(lista->back().DataSQL(), Qt::ISODate);
        if (data.isValid())
            FVista.MostraDataInicial(data);
    }
}

void TLogicaNorvia::EscolheBusca(TBuscaNorvia ABusca) {
    FBusca = ABusca;
    const QDate hoje = QDate::currentDate();
    // Each change of search mode resets the dates to the last 30 days and clears the list.
    FVista.MostraBusca(ABusca, hoje.addDays(-DiasBuscaData), hoje);
    FVista.MostraRelatorios({}, TextoQtdRelatorios(0));
}

void TLogicaNorvia::BuscaTexto(const QString& ATexto) {
    // In date mode the text search does nothing.
    if (!FEstado.Empresa || FBusca == TBuscaNorvia::Data)
        return;
    // Any mode other than vehicle or plate searches by customer.
    const QString tipo = FBusca == TBuscaNorvia::Veiculo ? BuscaVeiculo
                         : FBusca == TBuscaNorvia::Placa ? BuscaPlaca
                                                         : BuscaCliente;
    TStatusNorvia status(FVista, QStringLiteral("PesquisandoRelatorios"));
    MostraLista(GetListaRelatorios(FRest, FEstado.Empresa->ID(), ATexto, tipo));
}

void TLogicaNorvia::BuscaData(const QDate& AInicial, const QDate& AFinal) {
    // A reversed range is reported even when no company is loaded.
    if (AInicial > AFinal) {
        FVista.Mensagem(TituloFalha, QStringLiteral("DataFinalInferior"));
        return;
    }
    if (!FEstado.Empresa)
        return;
    TStatusNorvia status(FVista, QStringLiteral("PesquisandoRelatorios"));
    MostraLista(GetListaRelatoriosPorData(FRest, FEstado.Empresa->ID(), AInicial, AFinal));
}

void TLogicaNorvia::MostraLista(const std::optional<TClassNVListaRelatorios>& ALista) {
    // When no list comes back, the list is cleared and the count shows 0.
    if (!ALista) {
        FVista.MostraRelatorios({}, TextoQtdRelatorios(0));
        return;
    }
    FVista.MostraRelatorios(LinhasRelatoriosNorvia(*ALista), TextoQtdRelatorios(ALista->size()));
}

void TLogicaNorvia::AbreRelatorio(const QString& AId) {
    // The status box stays up while the view opens the report.
    TStatusNorvia status(FVista, QStringLiteral("AbrindoRelatorio"));
    FVista.AbreRelatorio(AId);
}

} // namespace travenix
