// The self-help guide's fixed content: the eight categories, the topic list
// of each, and the reading catalogue that ties every topic of categories 1
// to 6 to one whole chapter and a label naming the verses that matter.
#ifndef ORVALIA_SELFHELP_READING_CATALOGUE_H_
#define ORVALIA_SELFHELP_READING_CATALOGUE_H_

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "scripture/reading_ref.h"
#include "scripture/testament.h"

namespace orvalia {

// 1 to 8, in the order of the dialog's category buttons.
using SelfHelpCategory = int;
inline constexpr SelfHelpCategory kFirstCategory = 1;
inline constexpr SelfHelpCategory kLastReadingCategory = 6;
inline constexpr SelfHelpCategory kSalvationCategory = 7;   // composed sections
inline constexpr SelfHelpCategory kInvitationCategory = 8;  // no topics
inline constexpr int kCategoryCount = 8;

// 17 + 9 + 17 + 9 + 11 + 23 topics of categories 1 to 6.
inline constexpr std::size_t kReadingCount = 86;

// Label room with the terminating zero: category 1 has the long labels.
inline constexpr std::size_t kLongLabelSlotSize = 18;
inline constexpr std::size_t kLabelSlotSize = 10;

// 17, 9, 17, 9, 11, 23, 6 for categories 1 to 7; 0 for 8 or anything else.
int TopicCount(SelfHelpCategory category);

// Hands the category's topic texts (Latin-1) to `add_topic` in list order;
// a topic's position from 0 is its catalogue entry or composed section.
// Category 8 has none.
void FillTopicList(SelfHelpCategory category,
                   const std::function<void(std::string_view)>& add_topic);

// One reading per topic of categories 1 to 6, in category and topic order.
struct ReadingCatalogue {
  std::array<ReadingRef, kReadingCount> entries;
};

// Made from the chapter tables, which must be the ones of the files read.
ReadingCatalogue BuildReadingCatalogue(ChapterTable old_table,
                                       ChapterTable new_table);

// The reading of topic `position` of category 1 to 6. Outside them, or past
// the category's topics: a reading with no label and no length.
const ReadingRef& GetReading(const ReadingCatalogue& catalogue,
                             SelfHelpCategory category, int position);

}  // namespace orvalia

#endif  // ORVALIA_SELFHELP_READING_CATALOGUE_H_
