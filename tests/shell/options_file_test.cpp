/*
 * Exercises the options-file reader and writers against a real file in the fixture's temporary
 * directory. Reading either creates the default file or parses an existing one into the global
 * settings, and every reading case also checks that the file's bytes come back unchanged. Updates
 * and binding saves rewrite only lines whose key matches, keeping the rest in place. The in-memory
 * helpers are checked without any file being touched. The save path retries on the manual clock
 * before raising FatalError.
 */
#include <functional>

#include "base/fatal_error.h"
#include "shell_fixture.h"

namespace {

using OptionsFile = ShellTest;

TEST_F(OptionsFile, MissingFileIsCreatedWithTheDefaultLinesAndRead) {
  // Set to a non-default value first, so that the -1 checked below proves the freshly created
  // default file was applied rather than left unread.
  keyBindings[0][0] = 99;  // read earlier; the default file resets it
  readOptions();
  std::vector<std::string> lines = optionLines();
  EXPECT_EQ(lines, defaultOptionLines());
  // The default file has 31 lines; "current_pilot " keeps its trailing space, which reads back as
  // an empty value.
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[6], "current_pilot ");
  EXPECT_EQ(lines[16], "keyfire -1");
  EXPECT_EQ(lines[30], "joyescape 5");
  // rfind with position 0 is a prefix test: the created file must begin with exactly these two
  // lines, each ended by CR LF.
  EXPECT_EQ(readFileBytes(dataDirectories.optionsPath)
                ->rfind("createlogfile 1\r\nresolution_override 0\r\n", 0),
            0u)
      << "CR LF line ends";
  EXPECT_EQ(keyBindings[0][0], -1);
  EXPECT_EQ(volumeSettings.soundGlobal, 0.5f);
  EXPECT_EQ(frameTiming.logicHertz, 45);
  std::string log = stopLogCapture();
  // The header is checked byte for byte: a run of 50 '=' signs, the creation notice, then a run of
  // 34 '=' signs and the diversion notice.
  EXPECT_NE(log.find(" ---- READING OPTION FILE ----\n" + std::string(50, '=') +
                     " CREATING DEFAULT OPTION FILE " + std::string(34, '=') +
                     "\n(diverting print commands to log.txt...)\n"),
            std::string::npos)
      << log;
  // The diverted output is read back from log.txt only after the log file has been closed.
  closeLogFile();
  std::string diverted = readFileBytes(path("log.txt")).value_or("");
  EXPECT_EQ(diverted.rfind("CAPTAIN'S LOG PLANETDATE ", 0), 0u) << diverted;
  EXPECT_NE(diverted.find("\n     RECORD FROM THE S.S. PC\n"), std::string::npos);
}

// Each case resets the four groups of settings, writes its own text, reads it and runs its check,
// so no case sees values left by an earlier one.
TEST_F(OptionsFile, ReadingCases) {
  struct Case {
    const char* name;
    std::string text;
    std::function<void()> check;
  } cases[] = {
      {"resolution with a comma", "resolution 1024,768\n",
       [] {
         EXPECT_EQ(displaySettings.resolutionWidth, 1024);
         EXPECT_EQ(displaySettings.resolutionHeight, 768);
       }},
      {"resolution without a comma reads 0 x 0", "resolution 1024\n",
       [] {
         // A value with no comma sets neither width nor height from the number; both read as 0.
         EXPECT_EQ(displaySettings.resolutionWidth, 0);
         EXPECT_EQ(displaySettings.resolutionHeight, 0);
       }},
      {"keys in capitals, CR LF ends", "KEYFIRE 65\r\nGraphics_Driver OPENGL\r\n",
       [] {
         EXPECT_EQ(keyBindings[0][0], 65);
         EXPECT_EQ(displaySettings.graphicsDriver, "OPENGL");
       }},
      {"hertz 60", "hertz 60\n",
       [] {
         EXPECT_EQ(displaySettings.refreshHertz, 60);
         // The frame length is derived from the rate: 1000 / 60 = 16.67 ms.
         EXPECT_NEAR(frameTiming.msPerFrame, 16.67, 0.01);
         EXPECT_EQ(frameTiming.frameTimer->hertz(), 60);
       }},
      {"hertz 0 is kept in range", "hertz 0\n",
       [] { EXPECT_EQ(frameTiming.frameTimer->hertz(), 1); }},
      {"no createlogfile line: no header, no diversion", "fullscreen 1\n",
       [] {
         EXPECT_EQ(displaySettings.fullscreen, 1);
         // Capture is stopped to inspect this case's output, then restarted so later cases and
         // TearDown still find it running.
         EXPECT_EQ(stopLogCapture().find("CAPTAIN"), std::string::npos);
         startLogCapture();
       }},
      {"createlogfile 0 writes the header to the console", "createlogfile 0\n",
       [] {
         std::string log = stopLogCapture();
         EXPECT_NE(log.find("CAPTAIN'S LOG PLANETDATE "), std::string::npos);
         EXPECT_EQ(log.find("diverting"), std::string::npos);
         startLogCapture();
       }},
      {"values that are not numbers read 0", "fullscreen yes\nsound_music loud\nkeyability $20\n",
       [] {
         EXPECT_EQ(displaySettings.fullscreen, 0);
         EXPECT_EQ(volumeSettings.soundMusic, 0.0f);
         // "$20" is read as hexadecimal 0x20, which gives the 32 expected here, unlike "yes" and
         // "loud", which read 0.
         EXPECT_EQ(keyBindings[3][0], 32);
       }},
      {"last value wins, unknown keys and lines without space ignored",
       "tourny_mode 1\nnospace\nwhatever 5\ntourny_mode 2\n",
       [] { EXPECT_EQ(displaySettings.tournyMode, 2); }},
      {"text values keep everything after the first space",
       "current_pilot Ada  Lovelace\nlast_ip \n",
       [] {
         // The value is everything after the first space, so the inner double space survives;
         // "last_ip " gives an empty string.
         EXPECT_EQ(optionValues.currentPilot, "Ada  Lovelace");
         EXPECT_EQ(optionValues.lastIp, "");
       }},
      {"joyaxisoffset", "joyaxisoffset -0.25,0.5\n",
       [] {
         EXPECT_EQ(optionValues.joyAxisOffsetX, -0.25f);
         EXPECT_EQ(optionValues.joyAxisOffsetY, 0.5f);
       }},
      {"binary garbage and a very long line",
       std::string("\0\x01\xff key\n", 9) + std::string(100000, 'x') + " 1\nhide_system_cursor 0\n",
       [] { EXPECT_EQ(displaySettings.hideSystemCursor, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetDisplaySettings();
    resetVolumeSettings();
    resetOptionValues();
    resetBindingsToDefaults();
    writeOptions(c.text);
    readOptions();
    c.check();
    // The bytes on disk must equal the case text exactly, including CR LF ends and binary bytes.
    EXPECT_EQ(readFileBytes(dataDirectories.optionsPath), c.text) << "reading never writes";
  }
}

TEST_F(OptionsFile, UpdateRewritesNamedKeysAndKeepsTheRest) {
  writeOptions(
      "Resolution 800,600\r\n\r\nnospace\r\nfullscreen 0\r\nsound_global .5\r\nextra 1\r\n");
  // A key matches in any letter case, but the file keeps its own spelling ("Resolution"). A row
  // with an empty value leaves its line as it was. A row whose key is absent
  // ("resolution_override") adds nothing. The blank line is dropped, and "nospace" and "extra 1"
  // stay.
  updateOptions({{"resolution_override", "1"},
                 {"RESOLUTION", "1920,1080"},
                 {"fullscreen", ""},
                 {"sound_global", "0.7"}});
  EXPECT_EQ(optionLines(),
            (std::vector<std::string>{"Resolution 1920,1080", "nospace", "fullscreen 0",
                                      "sound_global 0.7", "extra 1"}));
  // The save announces its first attempt as try 0, with a trailing space before the newline.
  EXPECT_NE(stopLogCapture().find("attempting to save option file (try 0) \n"), std::string::npos);
  startLogCapture();

  saveOption("current_pilot", "Ada");  // the file has no such line: unchanged
  EXPECT_EQ(optionLines().size(), 5u);
  EXPECT_EQ(optionLines()[3], "sound_global 0.7");
}

TEST_F(OptionsFile, TheReaderAndWritersWorkOnLinesInMemory) {
  int diversions = 0;
  applyOptionLines({"createlogfile 1", "HERTZ 60", "keyfire 70", "joyaxisoffset 0.5,-0.25"},
                   [&] { ++diversions; });
  // applyOptionLines only calls the callback for "createlogfile 1"; it opens no log file itself.
  EXPECT_EQ(diversions, 1) << "the log diversion is the caller's";
  EXPECT_EQ(frameTiming.logicHertz, 60);
  EXPECT_EQ(keyBindings[0][0], 70);
  EXPECT_FLOAT_EQ(optionValues.joyAxisOffsetY, -0.25f);
  EXPECT_FALSE(fileExists(dataDirectories.optionsPath)) << "no file was touched";
  EXPECT_FALSE(fileExists(path("log.txt")));

  // The blank line is dropped and the file's key spelling "Last_IP" is kept with the new value.
  EXPECT_EQ(linesWithOptionRows({"Last_IP 1.2.3.4", "", "odd"}, {{"last_ip", "10.0.0.2"}}),
            (std::vector<std::string>{"Last_IP 10.0.0.2", "odd"}));
  keyBindings[4][0] = 81;
  // The key is lower-cased on output, its value comes from keyBindings[4][0], and the joystick
  // offset is printed with seven decimals.
  EXPECT_EQ(linesWithBindings({"KEYESCAPE 27", "joyaxisoffset 0,0"}, std::pair{0.5f, 1.0f}),
            (std::vector<std::string>{"keyescape 81", "joyaxisoffset 0.5000000,1.0000000"}));
}

// Twenty-one rows are passed, but only line0 to line15 are replaced. line16 to line19 and line149
// keep their old values, while all 150 lines are kept.
TEST_F(OptionsFile, UpdateKeepsEveryLineOfALongFileAndOnlyTheFirst16RowsMatch) {
  std::string text;
  for (int i = 0; i < 150; ++i) text += "line" + std::to_string(i) + " " + std::to_string(i) + "\n";
  writeOptions(text);
  std::vector<OptionRow> rows;
  for (int i = 0; i < 20; ++i) rows.push_back({"line" + std::to_string(i), "x"});
  rows.push_back({"line149", "last"});
  updateOptions(rows);
  std::vector<std::string> lines = optionLines();
  ASSERT_EQ(lines.size(), 150u);
  EXPECT_EQ(lines[15], "line15 x");
  EXPECT_EQ(lines[16], "line16 16");
  EXPECT_EQ(lines[149], "line149 149");
}

TEST_F(OptionsFile, UnwritableFileIsRetriedTenTimesThenFatalAndTheOldFileSurvives) {
  // A directory with the temporary file's name, optionsPath + ".tmp" + pid, makes every write
  // attempt fail.
  writeOptions("fullscreen 0\n");
  // A directory where the whole-file writer puts its temporary file: every
  // attempt to write fails, even for root.
  std::filesystem::create_directory(dataDirectories.optionsPath + ".tmp" +
                                    std::to_string(::getpid()));
  int before = millisecs();
  EXPECT_THROW(
      {
        try {
          saveOption("fullscreen", "1");
        } catch (const FatalError& error) {
          EXPECT_STREQ(error.what(), "COULD NOT SAVE option file");
          throw;
        }
      },
      FatalError);
  // On the manual clock the pauses add up exactly: tries 0 to 9 with 9 gaps of 500 ms gives 4500
  // ms.
  EXPECT_EQ(millisecs() - before, 9 * 500) << "nine pauses of 500 ms between ten attempts";
  std::string log = stopLogCapture();
  startLogCapture();
  EXPECT_NE(log.find("(try 9) "), std::string::npos);
  EXPECT_EQ(log.find("(try 10)"), std::string::npos);
  // The same write failure in saveBindings only produces a log line.
  saveBindings();  // logged, not fatal
  EXPECT_NE(stopLogCapture().find("could not save the control bindings"), std::string::npos);
  startLogCapture();
  // The failed saves leave the earlier file byte for byte intact.
  EXPECT_EQ(readFileBytes(dataDirectories.optionsPath), "fullscreen 0\n");
}

TEST_F(OptionsFile, SaveBindingsWritesLowerCaseKeysAndAnExistingJoyOffset) {
  writeOptions("KEYFIRE 65\r\nmousefire 1\r\nfullscreen 1\r\n");
  readOptions();
  keyBindings[0][1] = 3;
  // saveBindings rewrites "KEYFIRE" in lower case and takes mousefire from keyBindings[0][1];
  // "fullscreen 1" is not a binding and stays.
  saveBindings();
  EXPECT_EQ(optionLines(), (std::vector<std::string>{"keyfire 65", "mousefire 3", "fullscreen 1"}));

  // The offset from cursorJoyOffsetSource is written only into an existing joyaxisoffset line,
  // never appended.
  cursorJoyOffsetSource = [] { return std::optional<std::pair<float, float>>({0.5f, -0.25f}); };
  saveBindings();
  EXPECT_EQ(optionLines().size(), 3u) << "no joyaxisoffset line is added";
  writeOptions("joyaxisoffset 0,0\n");
  saveBindings();
  EXPECT_EQ(optionLines()[0], "joyaxisoffset 0.5000000,-0.2500000");
}

TEST_F(OptionsFile, UnreadableAndUncreatableFileIsFatal) {
  // A directory at the options path makes both reading and creating the default file fail.
  std::filesystem::create_directory(dataDirectories.optionsPath);  // a directory in its place
  try {
    readOptions();
    FAIL() << "expected a fatal error";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Invalid options load & could not create a new one!");
  }
}

}  // namespace
