// A print target that keeps what is printed on it, page by page, so tests can
// check what a print would put on paper.
#ifndef ORVALIA_TESTS_SUPPORT_RECORDING_PRINT_TARGET_H_
#define ORVALIA_TESTS_SUPPORT_RECORDING_PRINT_TARGET_H_

#include <string>
#include <string_view>
#include <vector>

#include "output/print_target.h"

namespace orvalia {

struct PrintedText {
  int x = 0;
  int y = 0;
  std::string text;  // Latin-1
  bool operator==(const PrintedText&) const = default;
};

class RecordingPrintTarget : public PrintTarget {
 public:
  using Page = std::vector<PrintedText>;

  void StartJob() override {
    ++jobs_started_;
    open_page_.clear();
  }
  void DrawText(int x, int y, std::string_view latin1_text) override {
    open_page_.push_back({x, y, std::string(latin1_text)});
  }
  void EndPage() override {
    pages_.push_back(std::move(open_page_));
    open_page_.clear();
  }
  void EndJob() override { ++jobs_ended_; }

  int jobs_started() const { return jobs_started_; }
  int jobs_ended() const { return jobs_ended_; }
  // The pages ended so far, each with what was drawn on it in order.
  const std::vector<Page>& pages() const { return pages_; }
  // Drawn after the last page ended: never there after a whole job.
  const Page& unended_page() const { return open_page_; }

  // Every text drawn on the ended pages, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Page& page : pages_) {
      for (const PrintedText& drawn : page) texts.push_back(drawn.text);
    }
    return texts;
  }

 private:
  int jobs_started_ = 0;
  int jobs_ended_ = 0;
  std::vector<Page> pages_;
  Page open_page_;
};

}  // namespace orvalia

#endif  // ORVALIA_TESTS_SUPPORT_RECORDING_PRINT_TARGET_H_
