#include "tools/import/text_corrections.h"

namespace orvalia {

std::span<const TextCorrection> GetTextCorrections() {
  // A footnote (/fn ... /*fn), and variant readings in parentheses or after
  // "TR," and "N4:", each replaced by the reading of the text itself.
  static constexpr TextCorrection kCorrections[] = {
      {"deuteronomy", 32, 5,
       "Corromperam-se contra ele; não são seus filhos, a falha é deles./fn"
       "/keyCorromperam-se ... é deles/*keyobscuro/*fn São uma geração "
       "perversa e distorcida.",
       "Corromperam-se contra ele; não são seus filhos, a falha é deles. São "
       "uma geração perversa e distorcida."},
      {"hebrews", 4, 2,
       "Pois também a nós foi pregado o evangelho, assim como a eles; mas a "
       "palavra da pregação nada lhes aproveitou, porque não estava "
       "combinada com a((TR: combinada com a fé – RP,N4: unida pela fé)) fé "
       "naqueles que a ouviram.\u00a0",
       "Pois também a nós foi pregado o evangelho, assim como a eles; mas a "
       "palavra da pregação nada lhes aproveitou, porque não estava "
       "combinada com a fé naqueles que a ouviram."},
      {"matthew", 3, 6,
       "E eram por ele batizados no Jordão,TR, RP:Jordão - N4: rio Jordão "
       "confessando os seus pecados.\u00a0",
       "E eram por ele batizados no Jordão, confessando os seus pecados."},
      {"matthew", 8, 10,
       "Quando Jesus ouviu isto , maravilhou-se, e disse aos que o seguiam: "
       "Em verdade vos digo que nem mesmo em Israel encontrei tanta fé.TR, "
       "RP: nem mesmo em Israel encontrei tanta fé - N4: ninguém em Israel "
       "achei com tanta fé\u00a0",
       "Quando Jesus ouviu isto , maravilhou-se, e disse aos que o seguiam: "
       "Em verdade vos digo que nem mesmo em Israel encontrei tanta fé."},
      {"matthew", 14, 29,
       "E ele disse: Vem. Então Pedro desceu do barco e andou sobre as águas, "
       "para virTR, RP: para vir - N4: e foi a Jesus.\u00a0",
       "E ele disse: Vem. Então Pedro desceu do barco e andou sobre as águas, "
       "para vir a Jesus."},
  };
  return kCorrections;
}

std::span<const std::string_view> GetNoteMarkers() {
  static constexpr std::string_view kMarkers[] = {"/fn", "/*",  "((",
                                                  "))",  "TR,", "N4:"};
  return kMarkers;
}

}  // namespace orvalia
