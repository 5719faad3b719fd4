// The app's release notes in Portuguese, newest first, as compiled into the program.

#include <string_view>

namespace morvane::whats_new {

// Supplies the Portuguese release history as a single read-only block of Markdown, ready before
// any code runs. Control never passes through here; the data goes straight from the literal to
// whoever reads the constant. Releases are separated by second-level headings carrying a version
// and a date, and the entries under a heading belong to it until the next one. The structure
// matches the Italian and Swedish texts line for line in releases and tags, while the wording is
// free to differ.
extern const std::string_view NOTES_PT;

// Only the pointer and the length are stored in the object, and the const makes both fixed, so
// concurrent readers need no lock. The length counts char units, not letters. With UTF-8 as the
// encoding of the literal, já is two letters but three units, because the accented a takes two.
// Code that cuts or wraps this text by index must therefore not split inside such a sequence,
// while searching for the ASCII markers at the start of a line is unaffected by the accents.
const std::string_view NOTES_PT = R"md(# Novidades do morvane

## 0.39.0 (2026-12-21)

- [new] As personagens vestem-se conforme a estação e as festas.
- [new] Um ecrã de atualização diz como esta cópia recebe novas versões.
- [new] O cabeçalho oferece uma versão mais recente assim que sai.
- [new] Os jogos que precisam de uma aplicação mais recente ficam assinalados nas listas.
- [new] As novidades da aplicação aparecem uma vez depois de uma atualização.
- [look] Os mosaicos com letra mantêm uma cor por jogo.
- [fix] As mensagens de erro aparecem agora no seu idioma.

## 0.38.1 (2026-12-18)

- [fix] As fotos dos amigos já não desaparecem depois de uma mudança de nome.
- [fix] O painel mantém os filtros depois de iniciar sessão de novo.
- [fix] Os logótipos que não carregaram são pedidos de novo.

## 0.38.0 (2026-12-18)

- [new] Marque um tipo de jogo com estrela para o pôr em primeiro em Começar um novo jogo.
- [new] Filtre os seus jogos por amigo.
- [new] Filtre os seus jogos por tipo de jogo.
- [new] Um botão limpa todos os filtros.
- [look] A fila de filtros fica por cima das listas de jogos.
- [fix] Os jogos terminados já não aparecem como em espera.

## 0.37.1 (2026-12-18)

- [fix] As ligações para um jogo abrem-no mesmo enquanto as listas carregam.
- [fix] Um segundo arranque passa a ligação à aplicação já aberta.

## 0.37.0 (2026-12-17)

- [new] Abra um jogo diretamente a partir de uma ligação numa mensagem.
- [new] As ligações para amigos abrem a conversa com eles.
- [new] Uma ligação para um jogo de outra conta avisa disso.
- [look] Os avisos empilham-se arrumados no canto.
- [fix] A janela lembra-se do tamanho em cada ecrã.

## 0.36.0 (2026-12-16)

- [new] O Velthorn junta-se aos jogos.
- [new] As peças do Velthorn podem rodar antes de serem colocadas.
- [new] Os jogadores computador aprendem Velthorn.
- [look] Os tabuleiros do Velthorn mostram bem as margens.
- [fix] Os pontos do Velthorn são contados no fim de cada ronda.

## 0.35.0 (2026-12-15)

- [new] O Saltmere junta-se aos jogos.
- [new] O Saltmere joga-se com dois a quatro jogadores.
- [new] Os jogadores computador aprendem o Saltmere.
- [new] As regras abrem-se a partir do menu do tipo de jogo.
- [look] As marés do Saltmere sobem e descem suavemente.
- [fix] Um jogo começado a partir do menu de um amigo dá-lhe um lugar.

## 0.34.0 (2026-12-15)

- [new] O Kilnbrook junta-se aos jogos.
- [new] Os jogadores computador aprendem o Kilnbrook.
- [new] O Kilnbrook mostra que fornos ainda estão frios.
- [new] Cada tipo de jogo tem uma página de informação com as suas alterações.
- [look] O Kilnbrook brilha onde uma peça acabou de ser cozida.
- [fix] Os nomes de jogador longos já não empurram a barra de vez.

## 0.33.1 (2026-12-14)

- [fix] O Furrowmead já não salta um jogador depois de uma colheita.
- [fix] A repetição do Furrowmead mostra todos os campos.

## 0.33.0 (2026-12-14)

- [new] O Furrowmead junta-se aos jogos.
- [new] Os jogadores computador aprendem o Furrowmead.
- [new] O Furrowmead conta a colheita de cada jogador durante o jogo.
- [look] Os campos do Furrowmead mudam de cor com a estação.
- [rules] O Furrowmead acaba quando o último sulco é semeado.

## 0.32.0 (2026-12-14)

- [new] O Candlewold junta-se aos jogos.
- [new] Os jogadores computador aprendem o Candlewold.
- [new] O Candlewold ilumina o caminho que pode seguir.
- [look] As velas tremeluzem suavemente no Candlewold.
- [fix] As mensagens com emoji mantêm a altura da linha.

## 0.31.0 (2026-12-14)

- [new] O Runnelby junta-se aos jogos.
- [new] Os jogadores computador aprendem o Runnelby.
- [new] Os riachos do Runnelby podem ser arrastados para um novo curso.
- [look] A água do Runnelby corre para o mar.
- [fix] Arrastar uma peça de volta ao lugar cancela a jogada.

## 0.30.0 (2026-12-13)

- [new] O rummy de peças junta-se aos jogos.
- [new] O rummy de peças ordena o suporte por cor ou por número.
- [new] Os jogadores computador aprendem o rummy de peças.
- [new] As combinações na mesa podem ser desfeitas e colocadas de novo.
- [look] As peças encaixam numa grelha arrumada.
- [fix] Uma jogada desfeita devolve todas as peças.

## 0.29.0 (2026-12-13)

- [new] O ludo junta-se aos jogos.
- [new] Os jogadores computador aprendem o ludo.
- [new] O ludo mostra as casas que um lançamento pode alcançar.
- [look] Os dados rolam com uma pequena cambalhota.
- [house-rule] O ludo oferece a regra da casa de que um seis lança de novo.
- [fix] Os peões mandados para casa esperam no seu canto.

## 0.28.0 (2026-12-13)

- [new] O Crestcount junta-se aos jogos.
- [new] Os jogadores computador aprendem o Crestcount.
- [new] O Crestcount guarda os dados que põe de lado.
- [new] A folha de pontos mostra as linhas ainda livres.
- [look] Os dados guardados ficam numa fila por baixo do lançamento.
- [fix] Um lançamento já não conta duas vezes depois de uma resposta lenta.

## 0.27.0 (2026-12-13)

- [new] O Spite and Malice junta-se aos jogos.
- [new] Os jogadores computador aprendem o Spite and Malice.
- [new] Os montes de descarte abrem em leque para se ler cada carta.
- [look] Os versos das cartas existem em quatro cores.
- [fix] Os reis jogados como curingas mostram a carta que substituem.

## 0.26.0 (2026-12-13)

- [new] O Augurin junta-se aos jogos.
- [new] Os jogadores computador aprendem o Augurin.
- [new] As licitações do Augurin aparecem ao lado de cada jogador.
- [new] A última vaza pode ser vista de novo.
- [look] O naipe de trunfo é assinalado no canto da mesa.
- [fix] As vazas são retiradas depois de todos as verem.

## 0.25.0 (2026-12-12)

- [new] O Last Card junta-se aos jogos.
- [new] Os jogadores computador aprendem o Last Card.
- [new] Anuncie a última carta com um clique.
- [look] As cartas jogáveis ficam levantadas na sua mão.
- [fix] Tirar de um monte vazio volta a baralhar o descarte.

## 0.24.2 (2026-12-12)

- [fix] O Palace já não deixa um dez queimar um monte vazio.
- [fix] As cartas viradas para baixo no Palace ficam escondidas nas repetições.

## 0.24.1 (2026-12-11)

- [fix] O Palace apanha o monte quando nenhuma carta pode ser jogada.
- [fix] A troca no início do Palace mantém a sua escolha.

## 0.24.0 (2026-12-11)

- [new] O Palace junta-se aos jogos.
- [new] Os jogadores computador aprendem o Palace.
- [new] O Palace mostra as cartas viradas para cima ao lado da mão.
- [look] O monte inclina-se um pouco a cada carta.
- [fix] Várias cartas do mesmo valor podem ser jogadas de uma vez.

## 0.23.1 (2026-12-11)

- [fix] O Sjuan passa a vez quando nenhum sete pode ser colocado.
- [fix] As filas do Sjuan alinham-se por baixo dos setes.

## 0.23.0 (2026-12-11)

- [new] O Sjuan junta-se aos jogos.
- [new] Os jogadores computador aprendem o Sjuan.
- [new] As cartas que pode colocar ficam assinaladas na mesa.
- [new] Escolha como a sua mão é ordenada.
- [look] Os naipes alternam vermelho e preto na sua mão.
- [fix] Uma vez passada é comunicada a todos os jogadores.

## 0.22.0 (2026-12-09)

- [new] A sueca junta-se aos jogos.
- [new] Os jogadores computador aprendem a sueca.
- [new] Os parceiros da sueca sentam-se frente a frente.
- [new] Os nomes das cartas podem seguir o uso português.
- [look] Os pontos ganhos até agora aparecem por baixo de cada equipa.
- [fix] Já não é permitido renunciar quando pode assistir ao naipe.

## 0.21.0 (2026-12-09)

- [new] O King junta-se aos jogos.
- [new] Os jogadores computador aprendem o King.
- [new] Quem dá escolhe o contrato de cada ronda.
- [new] Uma tabela de pontuação resume cada ronda.
- [look] As cartas que não pode jogar ficam esbatidas.
- [fix] Quem ganha a vaza sai na seguinte.

## 0.20.0 (2026-12-09)

- [new] O Klondike junta-se aos jogos.
- [new] Faça duplo clique numa carta para a mandar para a sua base.
- [new] As pontuações do Klondike vão para o quadro de recordes.
- [look] As cartas deslizam até ao seu lugar.
- [fix] As bases só aceitam a carta seguinte do seu naipe.
- [fix] Mover uma pilha move todas as cartas dela.

## 0.19.0 (2026-12-09)

- [new] O sudoku junta-se aos jogos.
- [new] Um desafio diário espera por si todas as manhãs.
- [new] Podem ser acrescentadas anotações a qualquer casa.
- [new] Os quadros diários ordenam todos os que resolveram o desafio.
- [look] A casa escolhida ilumina a linha, a coluna e o quadrado.
- [fix] Um desafio terminado é verificado só uma vez.

## 0.18.0 (2026-12-08)

- [new] O gamão junta-se aos jogos.
- [new] Os jogadores computador aprendem o gamão.
- [new] O cubo de dobrar pode ser oferecido e aceite.
- [new] As jogadas podem ser feitas arrastando ou clicando.
- [look] As peças empilham-se nas suas casas.
- [rules] Quem não pode usar os dois dados tem de usar o maior.

## 0.17.0 (2026-12-08)

- [new] As damas chinesas juntam-se aos jogos.
- [new] Os jogadores computador aprendem as damas chinesas.
- [new] As cadeias de saltos aparecem enquanto as planeia.
- [new] Até seis jogadores podem partilhar a estrela.
- [look] Cada ponta da estrela tem a cor do seu jogador.
- [fix] Uma cadeia de saltos pode acabar em qualquer buraco alcançado.

## 0.16.0 (2026-12-08)

- [new] O go junta-se aos jogos.
- [new] Os jogadores computador aprendem o go.
- [new] O go joga-se em tabuleiros de 9, 13 e 19 linhas.
- [new] As pedras mortas podem ser marcadas no fim.
- [look] As pedras têm uma sombra suave.
- [fix] Uma jogada que repete o tabuleiro é recusada.

## 0.15.0 (2026-12-08)

- [new] O xadrez junta-se aos jogos.
- [new] Os jogadores computador aprendem xadrez.
- [new] Escolha a peça em que um peão se transforma.
- [new] A lista de jogadas pode ser lida durante o jogo.
- [look] Os tabuleiros existem em quatro madeiras e cores.
- [fix] O roque através de xeque já não é oferecido.

## 0.14.0 (2026-12-08)

- [new] As damas juntam-se aos jogos.
- [new] Os jogadores computador aprendem damas.
- [new] As capturas obrigatórias aparecem primeiro.
- [look] As peças coroadas levam uma pequena coroa.
- [look] A última jogada fica marcada no tabuleiro.
- [fix] Uma peça coroada termina a sua vez.

## 0.13.0 (2026-12-08)

- [new] O reversi junta-se aos jogos.
- [new] Os jogadores computador aprendem o reversi.
- [new] Cada jogo tem a sua própria conversa.
- [new] Reaja a uma mensagem com um emoji.
- [look] As peças viram-se uma a seguir à outra.
- [look] Os lugares onde pode jogar têm um ponto.
- [fix] Um jogador sem jogada passa logo.

## 0.12.0 (2026-12-08)

- [new] Adicione amigos e veja quando estão online.
- [new] Converse com um amigo fora dos jogos.
- [new] Comece um jogo com amigos a partir do menu deles.
- [new] Bloqueie um jogador para o manter afastado.
- [look] Os amigos mostram a foto ou a primeira letra.
- [look] Um ponto verde mostra quem está online.
- [fix] Os pedidos de amizade já não chegam duas vezes.

## 0.11.0 (2026-12-07)

- [new] As notificações do ambiente de trabalho avisam quando é a sua vez.
- [new] Clicar numa notificação abre o jogo.
- [new] Escolha que jogos o podem notificar.
- [look] O ícone da aplicação mostra quantos jogos esperam por si.
- [look] As notificações levam o logótipo do jogo.
- [fix] Uma notificação é retirada depois de jogar.

## 0.10.1 (2026-12-07)

- [fix] Iniciar sessão com chave de acesso funciona depois de reiniciar.
- [fix] A janela de início de sessão abre à frente da aplicação.

## 0.10.0 (2026-12-07)

- [new] Inicie sessão com uma chave de acesso.
- [new] Inicie sessão com um código enviado por e-mail.
- [new] A aplicação mantém a sua sessão neste dispositivo.
- [look] A janela de início de sessão mostra o logótipo da aplicação.
- [look] O modo escuro segue o seu ambiente de trabalho.
- [fix] Um código mal escrito pode ser escrito de novo.

## 0.9.0 (2026-12-07)

- [new] A primeira versão: jogue Quatro em linha com amigos e jogadores computador.
- [new] O seu painel lista os jogos em que é a sua vez.
- [new] Três personagens computador jogam com a sua própria força.
- [new] A aplicação fala inglês, sueco, francês, português e italiano.
- [fix] As jogadas feitas sem ligação são enviadas quando a ligação volta.
- [fix] A janela abre no ecrã onde foi fechada.
)md";

}  // namespace morvane::whats_new
