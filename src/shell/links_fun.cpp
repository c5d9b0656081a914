/*
 * At scene start, turns the chosen account into its name and keeps the social link found under it.
 */
#include "shell/links_fun.h"

#include "shell/links.h"

const platform::EnumNames& enumNames(Links_Fun::SelectAccount) {
  // Keep these in value order without gaps: account_links() indexes by position, so value 4 must
  // find "Quillon".
  static const platform::EnumNames names{{"Vantiq", 0},  {"Morvel", 1},  {"Skelda", 2},  {"Trunix", 3},
                                         {"Quillon", 4}, {"Pellaro", 5}, {"Wistrane", 6}};
  return names;
}

void Links_Fun::start() { account_links(); }

void Links_Fun::account_links() {
  int n = static_cast<int>(currentAccount);
  if (n < 0 || n > 4) return;  // these accounts have no page of their own
  facebook = links::socialPage(engine(), std::string(enumNames(currentAccount)[n].first));
}
