// A printer source for the windows a test opens: it prints on the target
// the test points it at, and with none stands for a system without a
// default printer, so that no test prints on a real printer by mistake.
#ifndef ORVALIA_TESTS_SUPPORT_TEST_PRINTER_H_
#define ORVALIA_TESTS_SUPPORT_TEST_PRINTER_H_

#include <memory>
#include <string>
#include <string_view>

#include "output/print_target.h"
#include "platform/printer.h"
#include "scripture/latin1.h"

namespace orvalia::testing {

class TestPrinter : public platform::PrinterSource {
 public:
  // What the missing printer stands for, as the platform says it.
  static constexpr const char* kNoPrinterReason =
      "não há impressora padrão"_latin1;

  // While it lives, the source's prints go to `target` (nullptr: there is
  // no default printer); then there is no printer again.
  class Sending {
   public:
    Sending(TestPrinter& source, PrintTarget* target) : source_(source) {
      source_.target_ = target;
    }
    ~Sending() { source_.target_ = nullptr; }
    Sending(const Sending&) = delete;
    Sending& operator=(const Sending&) = delete;

   private:
    TestPrinter& source_;
  };

  std::unique_ptr<PrintTarget> Open(std::string& why_not) override {
    if (target_ == nullptr) {
      why_not = kNoPrinterReason;
      return nullptr;
    }
    return std::make_unique<Borrowed>(*target_);
  }

 private:
  // Lends the test's target to a print that owns its printer.
  class Borrowed : public PrintTarget {
   public:
    explicit Borrowed(PrintTarget& target) : target_(target) {}
    void StartJob() override { target_.StartJob(); }
    void DrawText(int x, int y, std::string_view text) override {
      target_.DrawText(x, y, text);
    }
    void EndPage() override { target_.EndPage(); }
    void EndJob() override { target_.EndJob(); }
    std::string JobFailure() const override { return target_.JobFailure(); }

   private:
    PrintTarget& target_;
  };

  PrintTarget* target_ = nullptr;
};

}  // namespace orvalia::testing

#endif  // ORVALIA_TESTS_SUPPORT_TEST_PRINTER_H_
