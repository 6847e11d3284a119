/*
 * Runs loads, compilations and transforms from several threads on shared COM objects and compares
 * the output with text unique to the thread and round, so that a mix-up shows as wrong bytes. The
 * shared objects are ready before the first worker starts, and the workers are joined before the
 * journal and the count of live objects are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "MsXmlFixture.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/MsxmlControls.h"

namespace {

using MsXmlThreads = MsXmlFixture;

// Every thread makes, loads and transforms documents of its own, and shares a
// free-threaded stylesheet, the template compiled from it (which some threads
// compile again) and a free-threaded input that some threads reload while
// others transform it. Run under
// ThreadSanitizer by scripts/test.sh.
TEST_F(MsXmlThreads, DocumentsAndATemplateServeSeveralThreadsAtOnce) {
  constexpr int kThreads = 6, kRounds = 12;
  scratch.Write("input.xml", "<n>file</n>");
  // The block that follows ends the life of the shared pointers before this count is compared
  // again.
  const long long live = standin::LiveComObjects();
  {
    CComPtr<IXMLDOMDocument> stylesheet = Stylesheet(StylesheetAround(L"[<xsl:value-of select=\"n\"/>]").c_str());
    CComPtr<IXSLTemplate> shared;
    ASSERT_EQ(shared.CoCreateInstance(CLSID_XSLTemplate60, nullptr, 23), S_OK);
    ASSERT_EQ(shared->putref_stylesheet(stylesheet), S_OK);
    CComPtr<IXMLDOMDocument> sharedInput = NewDocument(CLSID_FreeThreadedDOMDocument60);
    VARIANT_BOOL ok = VARIANT_FALSE;
    ASSERT_EQ(LoadXml(sharedInput, L"<n>shared</n>", &ok), S_OK);
    // Drops the creations made during set-up, so that the journal holds only what the workers
    // create.
    standin::ClearJournal();

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        // COM is entered per thread, so the fixture's own call does not cover the workers. A
        // failed ASSERT here leaves only this lambda, not the test.
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        for (int r = 0; r < kRounds; ++r) {
          // Thread 2 in round 5 uses the name "t2r5" and must read back "[t2r5]".
          const std::wstring name = L"t" + std::to_wstring(t) + L"r" + std::to_wstring(r);
          const std::string expected = "[t" + std::to_string(t) + "r" + std::to_string(r) + "]";
          CComPtr<IXMLDOMDocument> own = NewDocument(r % 2 ? CLSID_DOMDocument60 : CLSID_FreeThreadedDOMDocument60);
          VARIANT_BOOL loaded = VARIANT_FALSE;
          EXPECT_EQ(LoadXml(own, (L"<n>" + name + L"</n>").c_str(), &loaded), S_OK);
          EXPECT_EQ(Transform(shared, own).bytes, expected);
          // This overload compiles a new template from the shared stylesheet, while the call above
          // reuses the compiled one.
          EXPECT_EQ(Transform(stylesheet, own).bytes, expected);
          EXPECT_EQ(Load(own, L"T:\\input.xml", &loaded), S_OK);
          EXPECT_EQ(Transform(shared, own).bytes, "[file]");
          if ((t + r) % 4 == 0) {
            EXPECT_EQ(shared->putref_stylesheet(stylesheet), S_OK);
          }
          // The reload uses the same text, so a transform running at that moment must still give
          // "[shared]".
          if ((t + r) % 3 == 0) {
            EXPECT_EQ(LoadXml(sharedInput, L"<n>shared</n>", &loaded), S_OK);
            EXPECT_EQ(sharedInput->put_async(r % 2 ? VARIANT_TRUE : VARIANT_FALSE), S_OK);
          }
          // Other threads may be switching this flag, so only the success of the call is checked,
          // not the value.
          VARIANT_BOOL async = VARIANT_FALSE;
          EXPECT_EQ(sharedInput->get_async(&async), S_OK);
          EXPECT_EQ(Transform(shared, sharedInput).bytes, "[shared]");
        }
        CoUninitialize();
      });
    for (std::thread& thread : threads) thread.join();

    // Each round made two objects by CLSID: its document and a template.
    const std::vector<std::string> journal = standin::Journal();
    EXPECT_EQ(journal.size(), std::size_t{2 * kThreads * kRounds});
    for (const std::string& line : journal) EXPECT_EQ(line.rfind("CoCreateInstance {", 0), 0u) << line;
  }
  EXPECT_EQ(standin::LiveComObjects(), live);
}

}  // namespace
