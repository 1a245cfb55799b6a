/*
 * Turns an errno value into a short Portuguese phrase for messages users read, giving related
 * codes one shared phrase (EACCES with EPERM, EMFILE with ENFILE, ENOTEMPTY with EEXIST, EBUSY
 * with ETXTBSY).
 */
#include "tools/import/reason_in_words.h"

#include <cerrno>

namespace orvalia {

// Callers such as SourceFile put the result inside parentheses after their own message, so each
// phrase is a bare clause with no leading capital or final stop.
std::string ReasonInWords(int error_number) {
  switch (error_number) {
    case ENOSPC:
      return "sem espaço no disco";
    case EDQUOT:
      return "cota de disco esgotada";
    case EACCES:
    case EPERM:
      return "sem permissão";
    case EROFS:
      return "disco somente para leitura";
    case ENOENT:
      return "a pasta não existe";
    case ENOTDIR:
      return "um caminho que não é pasta";
    case ENAMETOOLONG:
      return "nome longo demais";
    case EIO:
      return "erro de leitura ou gravação no disco";
    case ENOTEMPTY:
    case EEXIST:
      return "a pasta já existe";
    case EISDIR:
      return "é uma pasta";
    case EMFILE:
    case ENFILE:
      return "arquivos abertos demais";
    case EFBIG:
      return "arquivo grande demais";
    case EXDEV:
      return "a pasta está em outro disco";
    case EBUSY:
    case ETXTBSY:
      return "a pasta ou o arquivo está em uso";
    case ELOOP:
      return "um atalho (link) que leva a si mesmo";
    case ENOMEM:
      return "memória insuficiente";
    case EINVAL:
      return "um nome que o sistema de arquivos não aceita";
    // Any unlisted value still gives a distinct message that keeps the number, e.g. 12345 ends in
    // "(código 12345)".
    default:
      return "o sistema recusou a operação (código " +
             std::to_string(error_number) + ")";
  }
}

}  // namespace orvalia
