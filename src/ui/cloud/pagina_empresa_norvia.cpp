/*
 * Builds a scrollable, width-capped column of labelled edits, a postal code row with a lookup
 * button, a state box, a container of phone frames and a sharing switch. Mostra fills everything
 * from a TTelaEmpresa and rebuilds the phone frames. Le reads the same fields back, and for the
 * fields shown through MostraCampo it also returns the placeholder kept in the Tag property. The
 * lookup button, the add-phone button and the switch only call the Ao callbacks when those are
 * set. Campo appends to FItens inside layEmpresa, so it can only run after the constructor has
 * created both.
 */
#include "ui/cloud/pagina_empresa_norvia.h"

#include "context/program_context.h"
#include "ui/cloud/campos_norvia.h"
#include "ui/cloud/frame_telefone.h"
#include "ui/toolkit/chave_liga.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace travenix {

namespace {

// Unscaled sizes; each one goes through a TEscala built from the context's scale factor before it
// is used.
constexpr double Margem = 16;
constexpr double LarguraColuna = 520;
constexpr double FonteTexto = 13;
// The edits' tag text: the placeholder an empty edit saves back.
const char* const Tag = "TagString";

} // namespace

TPaginaEmpresaNorvia::TPaginaEmpresaNorvia(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("vertEmpresa"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Built once from the current scale factor and used for every size in the constructor.
    const TEscala e(Contexto().FatorEscala);
    auto* fundo = new QWidget;
    fundo->setObjectName(QStringLiteral("fundoEmpresa"));
    layEmpresa = new QWidget(fundo);
    layEmpresa->setObjectName(QStringLiteral("layEmpresa"));
    // Capping the column's width keeps the fields from stretching across a wide window.
    layEmpresa->setMaximumWidth(e(LarguraColuna));
    auto* centro = new QHBoxLayout(fundo);
    centro->setContentsMargins(e(Margem), e(Margem), e(Margem), e(Margem));
    centro->addWidget(layEmpresa);
    // FItens must exist before the first Campo call, because Campo appends the label and then the
    // edit to it.
    FItens = new QVBoxLayout(layEmpresa);
    FItens->setContentsMargins(0, 0, 0, 0);
    FItens->setSpacing(e(6));

    // Each Campo call adds its label and edit below the previous ones, so the order of these calls
    // is the order on screen.
    edtCNPJ = Campo(QStringLiteral("edtCNPJ"), QStringLiteral("CNPJ/CPF:"), 18, true);
    edtRazao = Campo(QStringLiteral("edtRazao"), QStringLiteral("Razão Social:"), 250, false);
    // The postal code with its lookup button beside it.
    auto* linhaCEP = new QHBoxLayout;
    // The postal code edit is made directly rather than through Campo because it shares a row with
    // the lookup button; its label is still added above the row.
    edtCEP = CriaEditNorvia(QStringLiteral("edtCEP"), 10, true, e, layEmpresa);
    spbBuscaCEP = CriaBotaoImagemNorvia(QStringLiteral("spbBuscaCEP"), QStringLiteral("nv_buscar"),
                                        40, e, layEmpresa);
    linhaCEP->addWidget(edtCEP, 1);
    linhaCEP->addWidget(spbBuscaCEP);
    FItens->addWidget(
        CriaRotuloNorvia(QStringLiteral("lblCEP"), QStringLiteral("CEP:"), e, layEmpresa));
    FItens->addLayout(linhaCEP);
    edtEndereco = Campo(QStringLiteral("edtEndereco"), QStringLiteral("Endereço:"), 250, false);
    edtNumero = Campo(QStringLiteral("edtNumero"), QStringLiteral("Número:"), 10, false);
    edtComplemento =
        Campo(QStringLiteral("edtComplemento"), QStringLiteral("Complemento:"), 250, false);
    edtBairro = Campo(QStringLiteral("edtBairro"), QStringLiteral("Bairro:"), 150, false);
    edtCidade = Campo(QStringLiteral("edtCidade"), QStringLiteral("Cidade:"), 150, false);
    cbxEstado = new QComboBox(layEmpresa);
    cbxEstado->setObjectName(QStringLiteral("cbxEstado"));
    // Mostra and MostraEndereco look the state up by its position in this same list, so the box's
    // items and EstadosBrasil() must stay identical.
    cbxEstado->addItems(EstadosBrasil());
    cbxEstado->setFixedHeight(e(40));
    e.AplicaEstiloEdit(cbxEstado, 15);
    FItens->addWidget(
        CriaRotuloNorvia(QStringLiteral("lblEstado"), QStringLiteral("Estado:"), e, layEmpresa));
    FItens->addWidget(cbxEstado);
    edtEmail = Campo(QStringLiteral("edtEmail"), QStringLiteral("E-mail:"), 150, false);
    edtSite = Campo(QStringLiteral("edtSite"), QStringLiteral("Site:"), 150, false);

    // Heading row: the label takes the spare width, which pushes the add button to the right edge.
    auto* linhaTelefones = new QHBoxLayout;
    linhaTelefones->addWidget(CriaRotuloNorvia(QStringLiteral("lblTelefones"),
                                               QStringLiteral("Telefones:"), e, layEmpresa),
                              1);
    imgAddTel = CriaBotaoImagemNorvia(QStringLiteral("imgAddTel"), QStringLiteral("nv_adicionar"),
                                      40, e, layEmpresa);
    linhaTelefones->addWidget(imgAddTel);
    FItens->addSpacing(e(8));
    FItens->addLayout(linhaTelefones);
    // Holds the phone frames as its direct children; Mostra, Le and AdicionaTelefone find the
    // frames by searching only those children.
    layTelefones = new QWidget(layEmpresa);
    layTelefones->setObjectName(QStringLiteral("layTelefones"));
    auto* telefones = new QVBoxLayout(layTelefones);
    telefones->setContentsMargins(0, 0, 0, 0);
    telefones->setSpacing(e(6));
    FItens->addWidget(layTelefones);

    layCompartilhar = new QWidget(layEmpresa);
    layCompartilhar->setObjectName(QStringLiteral("layCompartilhar"));
    swtCompartilhar = new TChaveLiga(QStringLiteral("swtCompartilhar"), QString(), layCompartilhar);
    lblCompartilhar = new QLabel(
        QStringLiteral("Desejo visualizar todas as dicas de solução de reparo da comunidade Norvia "
                       "e autorizo o compartilhamento das minhas dicas com a comunidade."),
        layCompartilhar);
    lblCompartilhar->setObjectName(QStringLiteral("lblCompartilhar"));
    lblCompartilhar->setWordWrap(true);
    e.AplicaEstiloTexto(lblCompartilhar, Tema::CorTextoEscuro, FonteTexto);
    auto* compartilhar = new QHBoxLayout(layCompartilhar);
    compartilhar->setContentsMargins(0, 0, 0, 0);
    compartilhar->addWidget(swtCompartilhar);
    compartilhar->addWidget(lblCompartilhar, 1);
    FItens->addSpacing(e(8));
    FItens->addWidget(layCompartilhar);
    // The stretch keeps the items packed at the top when they are shorter than the viewport.
    FItens->addStretch(1);
    setWidget(fundo);
    // The selector matches by object name, so only the background widget takes the panel colour
    // and its children do not.
    setStyleSheet(QStringLiteral("#fundoEmpresa { background: %1; }")
                      .arg(QColor::fromRgba(Tema::CorPainelFim).name()));

    // The callbacks are assigned by the owner after construction, so each one is checked and an
    // unset callback makes the click do nothing.
    connect(spbBuscaCEP, &QPushButton::clicked, this, [this] {
        if (AoBuscarCEP)
            AoBuscarCEP(edtCEP->text());
    });
    connect(imgAddTel, &QPushButton::clicked, this, [this] {
        if (AoAdicionarTelefone)
            AoAdicionarTelefone();
    });
    // toggled fires for changes made in code as well as by the user, which is why
    // MostraCompartilhar blocks the switch's signals.
    connect(swtCompartilhar, &QCheckBox::toggled, this, [this](bool ligado) {
        if (AoCompartilhar)
            AoCompartilhar(ligado);
    });
}

// The label's name comes from the edit's name with its three-letter prefix replaced: "edtRazao"
// gives "lblRazao".
QLineEdit* TPaginaEmpresaNorvia::Campo(const QString& nome, const QString& rotulo, int limite,
                                       bool numerico) {
    const TEscala e(Contexto().FatorEscala);
    FItens->addWidget(CriaRotuloNorvia(QStringLiteral("lbl") + nome.mid(3), rotulo, e, layEmpresa));
    QLineEdit* edit = CriaEditNorvia(nome, limite, numerico, e, layEmpresa);
    FItens->addWidget(edit);
    return edit;
}

// The provisional text serves as the placeholder and is also stored in the Tag property, so Le can
// return it next to whatever was typed.
void TPaginaEmpresaNorvia::MostraCampo(QLineEdit* edit, const TCampoNorvia& campo) {
    edit->setText(campo.Texto);
    edit->setPlaceholderText(campo.Provisorio);
    edit->setProperty(Tag, campo.Provisorio);
}

void TPaginaEmpresaNorvia::Mostra(const TTelaEmpresa& tela) {
    // Each new company starts scrolled to the top.
    verticalScrollBar()->setValue(0);
    // These fields carry no provisional text, so they are set and read back as plain strings.
    edtCNPJ->setText(tela.CNPJ);
    MostraCampo(edtRazao, tela.Razao);
    MostraCampo(edtCEP, tela.CEP);
    MostraCampo(edtEndereco, tela.Endereco);
    MostraCampo(edtBairro, tela.Bairro);
    MostraCampo(edtCidade, tela.Cidade);
    edtNumero->setText(tela.Numero);
    edtComplemento->setText(tela.Complemento);
    edtEmail->setText(tela.Email);
    edtSite->setText(tela.Site);
    // A state missing from the list gives index -1, which leaves the box with nothing selected.
    cbxEstado->setCurrentIndex(int(EstadosBrasil().indexOf(tela.Estado)));
    // Old frames are deleted before the new ones are added. Searching only direct children keeps
    // widgets nested inside a frame from matching.
    qDeleteAll(layTelefones->findChildren<TframeTelefone*>(Qt::FindDirectChildrenOnly));
    for (const TTelefoneTela& telefone : tela.Telefones)
        AdicionaTelefone(telefone);
}

// Mirrors Mostra field by field, so showing a screen and reading it back immediately returns the
// same values.
TTelaEmpresa TPaginaEmpresaNorvia::Le() const {
    const auto campo = [](const QLineEdit* edit) {
        return TCampoNorvia{edit->text(), edit->property(Tag).toString()};
    };
    TTelaEmpresa tela;
    tela.CNPJ = edtCNPJ->text();
    tela.Razao = campo(edtRazao);
    tela.CEP = campo(edtCEP);
    tela.Endereco = campo(edtEndereco);
    tela.Bairro = campo(edtBairro);
    tela.Cidade = campo(edtCidade);
    tela.Numero = edtNumero->text();
    tela.Complemento = edtComplemento->text();
    tela.Email = edtEmail->text();
    tela.Site = edtSite->text();
    // A box with nothing selected reads as an empty state.
    tela.Estado = cbxEstado->currentIndex() < 0 ? QString() : cbxEstado->currentText();
    // Phones are read in the order of the container's children, which is the order in which the
    // frames were added.
    for (const TframeTelefone* frame :
         layTelefones->findChildren<TframeTelefone*>(Qt::FindDirectChildrenOnly))
        tela.Telefones.push_back(frame->Le());
    return tela;
}

// The new frame is numbered by the count before it is added, so with two frames present the new
// one is "frameTelefone2". Because Mostra deletes every frame, numbering starts again at 0.
TframeTelefone* TPaginaEmpresaNorvia::AdicionaTelefone(const TTelefoneTela& telefone) {
    const int numero =
        int(layTelefones->findChildren<TframeTelefone*>(Qt::FindDirectChildrenOnly).size());
    auto* frame = new TframeTelefone(QStringLiteral("frameTelefone%1").arg(numero), layTelefones);
    frame->Mostra(telefone);
    // When the focus moves into the frame, the page scrolls to keep the frame visible instead of
    // leaving it below the viewport.
    frame->SetEvent_Focus([this, frame] { ensureWidgetVisible(frame); });
    layTelefones->layout()->addWidget(frame);
    return frame;
}

// Adds a blank phone frame and puts the cursor in its area code edit so the user can start typing.
void TPaginaEmpresaNorvia::NovoTelefone() {
    TframeTelefone* frame = AdicionaTelefone(TTelefoneTela{});
    frame->FocoDDD();
}

void TPaginaEmpresaNorvia::MostraCEP(const QString& cep) {
    edtCEP->setText(cep);
}

// Fills only the parts a postal code lookup returns and leaves the number and complement as they
// are. The Tag placeholders of these edits are not changed.
void TPaginaEmpresaNorvia::MostraEndereco(const TClassWSCEP& endereco) {
    edtEndereco->setText(endereco.FLogradouro);
    edtBairro->setText(endereco.FBairro);
    edtCidade->setText(endereco.FCidade);
    cbxEstado->setCurrentIndex(int(EstadosBrasil().indexOf(endereco.FEstado)));
}

void TPaginaEmpresaNorvia::MostraCompartilhar(bool ligado) {
    // The blocker lets the switch change state without calling AoCompartilhar, and it restores the
    // signals when it goes out of scope.
    const QSignalBlocker bloqueio(swtCompartilhar);
    swtCompartilhar->setChecked(ligado);
}

void TPaginaEmpresaNorvia::AjustaCompartilhar(bool paisagem) {
    // Both heights are unscaled values and are passed through the scale factor before use.
    layCompartilhar->setFixedHeight(TEscala(Contexto().FatorEscala)(paisagem ? 72 : 144));
}

} // namespace travenix
