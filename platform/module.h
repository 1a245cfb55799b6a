// The program's modules: parts built apart from it and loaded the first
// time they are needed (printing, importing), so that their libraries and
// those libraries' own dependencies cost every start nothing.
#ifndef ORVALIA_PLATFORM_MODULE_H_
#define ORVALIA_PLATFORM_MODULE_H_

namespace orvalia::platform {

// The function `symbol` of the module file `file_name`, looked for beside
// the executable (where the module is installed, and where the build puts
// it beside the program), else in `build_folder` (the build's folder of it,
// for the tests and tools built elsewhere in the tree; may be empty), but
// only when the executable itself runs from the build tree. A
// module once loaded stays loaded; one that cannot be loaded is looked for
// again at the next call. nullptr when it is not found.
void* ModuleFunction(const char* file_name, const char* build_folder,
                     const char* symbol);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_MODULE_H_
